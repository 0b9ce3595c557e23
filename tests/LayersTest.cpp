// Every #include of src/ follows the layer order of src/layers.txt: the engine includes no game
// header, and a game folder includes only its own headers, the engine's, lower folders' and the
// upward includes that file allows by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSrc = fs::path(HEXPOP_SOURCE_DIR) / "src";
const std::string kEngine = "platform";

struct Layers {
    std::map<std::string, int> rank;                      // folder -> layer, lowest 0
    std::set<std::pair<std::string, std::string>> allow;  // (folder, header below src/)
    std::vector<std::string> errors;                      // the file's own faults
};

Layers ReadLayers(const fs::path& file) {
    Layers l;
    std::ifstream in(file);
    if (!in) l.errors.push_back(file.string() + ": cannot be read");
    std::string line;
    int number = 0, layer = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string what;
        if (!(words >> what) || what.starts_with("#")) continue;
        std::string where = file.filename().string() + ":" + std::to_string(number) + ": ";
        if (what == "layer") {
            std::string folder;
            while (words >> folder) {
                if (!l.rank.emplace(folder, layer).second)
                    l.errors.push_back(where + folder + " is listed twice");
            }
            ++layer;
        } else if (what == "allow") {
            std::string folder, header, reason;
            words >> folder >> header;
            std::getline(words, reason);
            if (header.empty() || reason.find_first_not_of(' ') == std::string::npos)
                l.errors.push_back(where + "an allowed include needs a folder, a header and a reason");
            else if (!fs::exists(kSrc / header))
                l.errors.push_back(where + header + " does not exist (a stale allowance)");
            l.allow.emplace(folder, header);
        } else {
            l.errors.push_back(where + "unknown entry \"" + what + "\"");
        }
    }
    return l;
}

// The folder of a path below src/: its first part; files at the top belong to the executable.
std::string FolderOf(const fs::path& relative) {
    auto it = relative.begin();
    return std::next(it) == relative.end() ? "app" : it->string();
}

// The file a quoted include names, as a path below src/; empty when it is not ours (a library).
fs::path Resolve(const fs::path& includer, const std::string& name) {
    for (const fs::path& base : {kSrc, kSrc / kEngine, includer.parent_path()}) {
        fs::path p = base / name;
        if (fs::exists(p)) return fs::relative(fs::weakly_canonical(p), fs::weakly_canonical(kSrc));
    }
    return {};
}

// The path of a line's `#include "path"`, or empty. Parsed by hand: std::regex trips GCC's
// maybe-uninitialized warning in the sanitizer build.
std::string QuotedInclude(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return {};
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return {};
    size_t end = line.find('"', i + 1);
    if (end == std::string::npos) return {};
    return line.substr(i + 1, end - i - 1);
}

// "src/x.cpp:3: includes y.h: ..." for every include of src/ that breaks the order.
std::vector<std::string> Violations(const Layers& l) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
        if (!entry.is_regular_file()) continue;
        std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp" && ext != ".hpp") continue;
        fs::path self = fs::relative(entry.path(), kSrc);
        std::string from = FolderOf(self);
        bool engine = from == kEngine;
        if (!engine && !l.rank.contains(from)) {
            found.push_back("src/" + self.string() + ": folder " + from + " has no layer in src/layers.txt");
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            std::string quoted = QuotedInclude(line);
            if (quoted.empty()) continue;
            fs::path target = Resolve(entry.path(), quoted);
            if (target.empty()) continue;
            std::string to = FolderOf(target);
            if (to == from || to == kEngine) continue;
            std::string where = "src/" + self.string() + ":" + std::to_string(number) + ": includes " +
                                target.string() + ": ";
            if (engine) {
                found.push_back(where + "the engine includes no game header");
                continue;
            }
            auto rank = l.rank.find(to);
            if (rank == l.rank.end()) {
                found.push_back(where + "folder " + to + " has no layer in src/layers.txt");
            } else if (rank->second >= l.rank.at(from) && !l.allow.contains({from, target.string()})) {
                found.push_back(where + from + " is " +
                                (rank->second == l.rank.at(from) ? "a peer of " : "below ") + to +
                                " (src/layers.txt)");
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(LayersTest, EveryIncludeFollowsTheLayerOrder) {
    Layers l = ReadLayers(kSrc / "layers.txt");
    for (const std::string& e : l.errors) ADD_FAILURE() << e;
    ASSERT_FALSE(l.rank.empty());
    for (const std::string& v : Violations(l)) ADD_FAILURE() << v;
}

}  // namespace
