/*
 * Hands the command line to the application and returns its result.
 */
#include "app/App.h"

int main(int argc, char** argv) {
    return hexpop::App::Main(argc, argv);
}
