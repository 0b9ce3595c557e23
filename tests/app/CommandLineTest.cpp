// The command line of the game and its tools: one rule per option everywhere, and input that is
// not a level, a script or a sane number refused with a clear message before anything runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string err;
};

class CommandLineTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("hexpop-cli-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path File(const std::string& name, const std::string& text) {
        fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // In-process, as the executable would run it.
    static Outcome Run(std::vector<std::string> args) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int status = hexpop::App::Run(std::move(args));
        testing::internal::GetCapturedStdout();
        return {status, testing::internal::GetCapturedStderr()};
    }
    // Through a shell, for pipes into standard input.
    Outcome Shell(const std::string& cmd) {
        std::string full = cmd + " >/dev/null 2>" + (dir / "err.txt").string();
        int st = std::system(full.c_str());
        std::ifstream in(dir / "err.txt");
        return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, {std::istreambuf_iterator<char>(in), {}}};
    }
};

TEST_F(CommandLineTest, VersionAndHelpForEveryCommand) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(hexpop::App::Run({"--version"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "hexpop 0.1.0\n");
    for (const char* cmd : {"run", "autoplay", "screenshot", "level-info"}) {
        SCOPED_TRACE(cmd);
        testing::internal::CaptureStdout();
        EXPECT_EQ(hexpop::App::Run({cmd, "--help"}), 0);
        std::string help = testing::internal::GetCapturedStdout();
        EXPECT_NE(help.find(std::string("hexpop ") + cmd), std::string::npos) << help;
    }
}

// What is not a level, a script, a scene or a sane number is refused by the command line:
// status 2, the option and the reason named, nothing run.
TEST_F(CommandLineTest, WhatIsNotUsableIsRefusedBeforeAnythingRuns) {
    const std::string folder = dir.string();
    const std::string script = File("s.txt", "state\n").string();
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    const Case cases[] = {
        // --level 0 is no level for any command.
        {{"--level", "0"}, "--level"},
        {{"run", "--level", "0"}, "--level"},
        {{"autoplay", "--level", "0"}, "--level"},
        {{"screenshot", "--scene", "game", "--level", "0", "--out", "x.png"}, "--level"},
        // Folders and devices are not level files.
        {{"run", "--level", folder}, "not a level file"},
        {{"autoplay", "--level", folder}, "not a level file"},
        {{"run", "--level", "/dev/zero"}, "not a level file"},
        {{"level-info", folder}, "not a file"},
        {{"level-info", "/dev/null"}, "not a file"},
        {{"run", "--level", "1", "--script", folder}, "not a file"},
        {{"run", "--level", "1", "--script", "/dev/zero"}, "not a file"},
        {{"run", "--level", (dir / "missing.txt").string()}, "no level file"},
        // Frame times at which game time stops advancing or a frame count overflows.
        {{"run", "--level", "1", "--frame-time", "1e-7"}, "--frame-time"},
        {{"run", "--level", "1", "--frame-time", "1e-30"}, "--frame-time"},
        {{"autoplay", "--level", "1", "--frame-time", "nan"}, "--frame-time"},
        {{"screenshot", "--scene", "demo", "--frame-time", "2", "--out", "x.png"}, "--frame-time"},
        // Seeds are whole numbers as written: no sign, no octal, no overflow.
        {{"run", "--level", "1", "--seed", "-1"}, "--seed"},
        {{"run", "--clock", "yesterday"}, "--clock"},
        {{"--clock", "2026-13-01 00:00:00"}, "--clock"},
        {{"autoplay", "--level", "1", "--seed", "99999999999999999999"}, "--seed"},
        // A scene name never reaches a path outside the scenes.
        {{"screenshot", "--scene", "../../etc/passwd", "--out", "x.png"}, "--scene"},
        {{"--scene", "../demo"}, "--scene"},
        {{"run", "--level", "1", "--script", script, "--data", folder + "/none"}, "--data"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        Outcome o = Run(c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find(c.named), std::string::npos) << o.err;
        EXPECT_NE(o.err.find("usage: hexpop"), std::string::npos) << o.err;
    }
    EXPECT_FALSE(fs::exists("x.png"));
}

TEST_F(CommandLineTest, ScriptsWaitAtMostAnHourAndAreReadWithinALimit) {
    for (const char* line : {"wait 1e30", "wait 1e8", "wait 3601", "settle 1e9", "wait -1"}) {
        SCOPED_TRACE(line);
        Outcome o =
            Run({"run", "--level", "1", "--script", File("s.txt", std::string(line) + "\n").string()});
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find("script line 1"), std::string::npos) << o.err;
    }
    Outcome big =
        Shell("head -c 2000000 /dev/zero | " + std::string(HEXPOP_BINARY) + " run --level 1 --script -");
    EXPECT_EQ(big.status, 2);
    EXPECT_NE(big.err.find("larger than"), std::string::npos) << big.err;
}

// A file that holds no board is not a level: the game refuses it instead of playing an empty
// board as a win, and says which file and why. So is one whose numbers the game cannot use.
TEST_F(CommandLineTest, ALevelFileWithoutABoardIsRefused) {
    const std::string empty = File("empty.txt", "").string();
    const std::string headers = File("headers.txt", "MODE 0\nLIMIT 0/30\nSTARS 1/2/3\n").string();
    const std::string huge = File("huge.txt", std::string(2 << 20, '1') + "\n").string();
    const std::string colours = File("colours.txt", "MODE 0\nCOLOR LIMIT -2147483648\n1 2\n").string();
    for (const std::string& level : {empty, headers, huge, colours}) {
        SCOPED_TRACE(level);
        Outcome run = Run({"run", "--level", level, "--data", HEXPOP_SOURCE_DATA_DIR});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("hexpop run: " + level + ": "), std::string::npos) << run.err;
        Outcome info = Run({"level-info", level});
        EXPECT_EQ(info.status, 2);
        EXPECT_NE(info.err.find(level + ": "), std::string::npos) << info.err;
    }
    EXPECT_NE(Run({"level-info", empty}).err.find("no grid rows"), std::string::npos);
    EXPECT_NE(Run({"level-info", huge}).err.find("larger than"), std::string::npos);
    EXPECT_NE(Run({"level-info", colours})
                  .err.find(colours + ": line 2: COLOR LIMIT \"-2147483648\" is out of range: 0 to 35"),
              std::string::npos);
}

TEST(PrintableTest, ControlBytesAndBrokenUtf8AreShownEscaped) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"level 3: \xc3\xbc ok \xe2\x9c\x93", "level 3: \xc3\xbc ok \xe2\x9c\x93"},  // UTF-8 stays
        {"\x1b[2J", "\\x1b[2J"},                                                     // clears a terminal
        {std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        {"\xff\xfe", "\\xff\\xfe"},           // never UTF-8
        {"\xc2\x9b", "\\xc2\\x9b"},           // a C1 control, well formed
        {"\xe2\x9c", "\\xe2\\x9c"},           // cut short
        {"\xc0\xaf", "\\xc0\\xaf"},           // overlong
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(hexpop::CommandLine::Printable(c.in), c.out);
}

// What a script, a level file or an argument holds reaches the terminal escaped.
TEST_F(CommandLineTest, InputEchoedInAMessageCannotDriveTheTerminal) {
    const std::string level = File("bad.txt", "MODE 0\nTARGET \x1b[2J\xff\n1 2\n").string();
    const Outcome outcomes[] = {
        Run({"run", "--level", "1", "--script", File("s.txt", "\x1b[2J\n").string()}),
        Run({"run", "--level", level, "--data", HEXPOP_SOURCE_DATA_DIR}),
        Run({"level-info", level}),
        Run({"run", "--level", "1", "--turbo\x1b[2J"}),
    };
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE(o.err);
        EXPECT_NE(o.status, 0);
        EXPECT_NE(o.err.find("\\x1b[2J"), std::string::npos);
        EXPECT_EQ(o.err.find('\x1b'), std::string::npos);
        EXPECT_EQ(o.err.find('\xff'), std::string::npos);
    }
}

// A tool stopped by SIGINT or SIGTERM still removes its temporary preferences folder, and ends
// as killed by that signal.
TEST_F(CommandLineTest, AToolStoppedByASignalLeavesNoTemporaryFolder) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        fs::path tmp = dir / ("tmp" + std::to_string(sig));
        fs::create_directories(tmp);
        std::string tmpdir = "TMPDIR=" + tmp.string();
        std::vector<char*> env;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("TMPDIR=", 0) != 0) env.push_back(*e);
        env.push_back(tmpdir.data());
        env.push_back(nullptr);
        std::string bin = HEXPOP_BINARY;
        std::vector<std::string> args = {bin,       "autoplay", "--level", "10",
                                         "--games", "1000",     "--data",  HEXPOP_SOURCE_DATA_DIR};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, bin.c_str(), &fa, nullptr, argv.data(), env.data()), 0);
        posix_spawn_file_actions_destroy(&fa);
        // Stopped once its folder is there and a game is under way.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (fs::is_empty(tmp) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_FALSE(fs::is_empty(tmp)) << "no temporary folder appeared";
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(pid, sig);
        int st = 0;
        ASSERT_EQ(waitpid(pid, &st, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == sig) << st;
        EXPECT_TRUE(fs::is_empty(tmp));
    }
}

}  // namespace
