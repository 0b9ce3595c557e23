#include "platform/store/PlayerPrefs.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/device/Clock.h"
#include "platform/device/Random.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct PlayerPrefsTest : ::testing::Test {
    fs::path folder;

    void SetUp() override {
        static std::atomic<int> counter{0};
        folder = fs::temp_directory_path() / fmt::format("hexpop-prefs-{}-{}", ::getpid(), counter++);
        fs::remove_all(folder);
        fs::create_directories(folder);
        PlayerPrefs::Close();
    }
    void TearDown() override {
        PlayerPrefs::Close();
        Clock::UseSystem();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    fs::path File() const { return folder / "prefs.json"; }

    std::vector<fs::path> BrokenFiles() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with("prefs.json.broken-"))
                out.push_back(entry.path());
        }
        return out;
    }

    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(folder);
    }
};

TEST_F(PlayerPrefsTest, RoundTripAcrossCloseAndOpen) {
    PlayerPrefs::Open(folder);
    PlayerPrefs::SetInt("Gems", 50);
    PlayerPrefs::SetInt("Lowest", INT_MIN);
    PlayerPrefs::SetFloat("Volume", 0.1f);
    PlayerPrefs::SetString("Name", "Zoë \"the\" \n{popper}");
    PlayerPrefs::SetString("Empty", "");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("Gems"));

    LogCapture log;
    PlayerPrefs::Open(folder);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("Gems"), 50);
    EXPECT_EQ(PlayerPrefs::GetInt("Lowest"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Zoë \"the\" \n{popper}");
    EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));

    // Each value keeps its type in the file.
    const auto doc = nlohmann::json::parse(ReadFile(File()));
    EXPECT_EQ(doc["version"], 1);
    EXPECT_EQ(doc["values"]["Gems"], nlohmann::json({{"int", 50}}));
    EXPECT_TRUE(doc["values"]["Volume"].contains("float"));
    EXPECT_EQ(doc["values"]["Name"]["string"], "Zoë \"the\" \n{popper}");
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
}

TEST_F(PlayerPrefsTest, DefaultsAndTypeMismatch) {
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");

    PlayerPrefs::SetInt("a", 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("a", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("a", "x"), "x");
    PlayerPrefs::SetString("a", "5");
    EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("a"), "5");

    // Non-finite floats have no place in the file: refused, the old value stays.
    LogCapture log;
    PlayerPrefs::SetFloat("f", 2.0f);
    PlayerPrefs::SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("f", std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.0f);
    EXPECT_EQ(log.Count("refused"), 2);
}

TEST_F(PlayerPrefsTest, DeleteOneAndAllArePersisted) {
    PlayerPrefs::Open(folder);
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never-set");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, ValuesSetBeforeOpenLiveInMemoryAndJoinTheFile) {
    WriteFile(File(), R"({"version":1,"values":{"Gems":{"int":9},"Level":{"int":3}}})");
    PlayerPrefs::SetInt("Gems", 1);
    PlayerPrefs::SetString("Lang", "fr");
    EXPECT_FALSE(PlayerPrefs::Save());  // nowhere to save yet
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));

    PlayerPrefs::Open(folder);
    EXPECT_EQ(PlayerPrefs::GetInt("Gems"), 9);  // the player's file wins
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("Lang"), "fr");
}

TEST_F(PlayerPrefsTest, UnusableFileIsMovedAsideAndReported) {
    const char* contents[] = {
        "",
        "{\"version\":1,\"values\":{\"a\":{\"int\":5}}",  // cut short
        "not json",
        "[]",
        R"({"values":{}})",
        R"({"version":2,"values":{}})",
        R"({"version":"1","values":{}})",
        R"({"version":1})",
        R"({"version":1,"values":[]})",
        R"({"version":1,"values":{"a":5}})",
        R"({"version":1,"values":{"a":{}}})",
        R"({"version":1,"values":{"a":{"int":"5"}}})",
        R"({"version":1,"values":{"a":{"int":1.5}}})",
        R"({"version":1,"values":{"a":{"int":5000000000}}})",
        R"({"version":1,"values":{"a":{"float":null}}})",
        R"({"version":1,"values":{"a":{"float":1e300}}})",
        R"({"version":1,"values":{"a":{"string":7}}})",
        R"({"version":1,"values":{"a":{"bool":true}}})",
        R"({"version":1,"values":{"a":{"int":1,"float":2}}})",
        R"({"version":1,"values":{"ok":{"int":1},"a":{"int":null}}})",
    };
    for (const char* text : contents) {
        SCOPED_TRACE(text);
        PlayerPrefs::Close();
        for (const fs::path& p : BrokenFiles()) fs::remove(p);
        WriteFile(File(), text);

        LogCapture log;
        PlayerPrefs::Open(folder);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains(File().string()));
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_FALSE(PlayerPrefs::HasKey("ok"));
        EXPECT_FALSE(fs::exists(File()));
        const auto broken = BrokenFiles();
        ASSERT_EQ(broken.size(), 1u);
        EXPECT_TRUE(log.Contains(broken[0].string()));
        EXPECT_EQ(ReadFile(broken[0]), text);  // kept as it was, for a later look
    }
    // The store works normally afterwards.
    PlayerPrefs::SetInt("a", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, EarlierBrokenFilesAreKeptAndTheStampIsTheLocalTime) {
    Clock::Set(DateTime(2026, 12, 22, 20, 45, 3));
    for (int i = 0; i < 3; ++i) {
        WriteFile(File(), fmt::format("garbage {}", i));
        Reopen();
    }
    EXPECT_EQ(ReadFile(folder / "prefs.json.broken-20261222-204503"), "garbage 0");
    EXPECT_EQ(BrokenFiles().size(), 3u);
    std::vector<std::string> texts;
    for (const fs::path& p : BrokenFiles()) texts.push_back(ReadFile(p));
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"garbage 0", "garbage 1", "garbage 2"}));
}

TEST_F(PlayerPrefsTest, FileThatCannotBeReadIsMovedAside) {
    fs::create_directories(File() / "inside");  // a folder where the file should be
    LogCapture log;
    PlayerPrefs::Open(folder);
    EXPECT_EQ(log.Count("prefs.json.broken-"), 1);
    EXPECT_FALSE(fs::exists(File()));
    PlayerPrefs::SetInt("a", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(PlayerPrefsTest, SaveFailureIsReportedNotThrown) {
    PlayerPrefs::Open(folder);
    PlayerPrefs::SetInt("a", 1);
    fs::remove_all(folder);

    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains(File().string()));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);  // still in memory

    // Something in the way of the temporary file: reported too, and the old file survives.
    fs::create_directories(folder);
    ASSERT_TRUE(PlayerPrefs::Save());
    fs::create_directories(folder / "prefs.json.tmp" / "inside");
    PlayerPrefs::SetInt("a", 2);
    log.Clear();
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains("prefs.json.tmp"));
    fs::remove_all(folder / "prefs.json.tmp");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, LeftoverTemporaryFileIsIgnoredAndReplaced) {
    WriteFile(File(), R"({"version":1,"values":{"a":{"int":1}}})");
    WriteFile(folder / "prefs.json.tmp", "{\"version\":1,\"val");
    LogCapture log;
    PlayerPrefs::Open(folder);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    PlayerPrefs::SetInt("a", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}

TEST_F(PlayerPrefsTest, DefaultFolderIsThePerUserDataFolder) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    const fs::path result = PlayerPrefs::DefaultFolder();
    if (old) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(result, folder / "hexpop" / "hexpop");
    EXPECT_TRUE(fs::is_directory(result));
}

std::string Payload(int i) {
    return fmt::format("{:0>120}", i);
}

// A child process saves a growing store over and over and is killed at random moments;
// every file it leaves behind must be a complete snapshot.
TEST_F(PlayerPrefsTest, KilledWhileSavingLeavesACompleteFile) {
    Random::Seed(20261222);
    int lastCount = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PlayerPrefs::Close();
            PlayerPrefs::Open(folder);
            int n = PlayerPrefs::GetInt("n");
            for (int i = 0; i < 100000; ++i, ++n) {
                PlayerPrefs::SetString(fmt::format("k{}", n), Payload(n));
                PlayerPrefs::SetInt("n", n + 1);
                PlayerPrefs::Save();
            }
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(Random::Range(0, 21) * 1000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        LogCapture log;
        Reopen();
        ASSERT_FALSE(log.Contains("broken")) << "round " << round;
        ASSERT_TRUE(BrokenFiles().empty());
        const int count = PlayerPrefs::GetInt("n");
        ASSERT_GE(count, lastCount) << "round " << round;
        for (int j = 0; j < count; ++j) ASSERT_EQ(PlayerPrefs::GetString(fmt::format("k{}", j)), Payload(j));
        ASSERT_FALSE(PlayerPrefs::HasKey(fmt::format("k{}", count)));
        lastCount = count;
    }
    // Otherwise the rounds above proved nothing.
    EXPECT_GT(lastCount, 0);
}

}  // namespace
}  // namespace engine
