#pragma once
// Runs the real hexpop executable with arguments and collects its standard output.
#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace hexpoptest {

struct ProcessResult {
    int status;
    std::string out;
};

inline ProcessResult RunHexpop(const std::string& args) {
    std::string cmd = std::string(HEXPOP_BINARY) + " " + args + " 2>/dev/null";
    ProcessResult r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace hexpoptest
