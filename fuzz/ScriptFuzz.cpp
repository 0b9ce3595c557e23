// Runner scripts through the script reader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/RunCommand.h"

// The input carries no terminating zero, so the text is built with its length; a rejected script
// counts as a normal result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<hexpop::RunCommand::Command> commands;
    std::string error;
    hexpop::RunCommand::ParseScript(text, commands, error);
    return 0;
}
