/*
 * Exercises the PlayerPrefs store against real files: typed values, damaged or odd files, failing
 * saves, held saves, and processes that are killed or compete while saving. The store is global to
 * the process, so the fixture closes it around each test and gives every test an empty folder of
 * its own. Most tests set values, save, reopen and read again; closing drops the values in memory,
 * so what is read afterwards comes from the disk. LogCapture shows whether a problem was reported,
 * and a healthy start must log nothing.
 */
#include "platform/store/PlayerPrefs.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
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

// Binary mode keeps the bytes exactly as given, which the later comparisons need. The stream
// closes on return, so the file is complete by then.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct PlayerPrefsTest : ::testing::Test {
    fs::path folder;

    // The process id separates test runs side by side, the counter the tests within one process.
    // Closing the store drops values left in memory by whatever ran before.
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder = fs::temp_directory_path() / fmt::format("hexpop-prefs-{}-{}", ::getpid(), counter++);
        fs::remove_all(folder);
        fs::create_directories(folder);
        PlayerPrefs::Close();
    }
    // Close comes before the folder is removed because it may still write a held save there. The
    // system clock is restored for tests that set a time, and the error code keeps a failed
    // removal from throwing.
    void TearDown() override {
        PlayerPrefs::Close();
        Clock::UseSystem();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    fs::path File() const { return folder / "prefs.json"; }

    // Finds the files the store has set aside. Directory order is unspecified, so callers either
    // expect a single entry or sort what they read.
    std::vector<fs::path> BrokenFiles() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with("prefs.json.broken-"))
                out.push_back(entry.path());
        }
        return out;
    }

    // After this, values can come only from the file: Close has emptied the memory.
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(folder);
    }
};

TEST_F(PlayerPrefsTest, RoundTripAcrossCloseAndOpen) {
    PlayerPrefs::Open(folder);
    PlayerPrefs::SetInt("Gems", 50);
    // The values are chosen to be hard to carry through text: the smallest int, a float with no
    // exact binary form, and a string with quotes, a line break, a non-ASCII letter and braces.
    PlayerPrefs::SetInt("Lowest", INT_MIN);
    PlayerPrefs::SetFloat("Volume", 0.1f);
    PlayerPrefs::SetString("Name", "Zoë \"the\" \n{popper}");
    PlayerPrefs::SetString("Empty", "");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::Close();
    // Proves that the store is really empty, so the reads below cannot be answered from memory.
    EXPECT_FALSE(PlayerPrefs::HasKey("Gems"));

    LogCapture log;
    PlayerPrefs::Open(folder);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("Gems"), 50);
    EXPECT_EQ(PlayerPrefs::GetInt("Lowest"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Zoë \"the\" \n{popper}");
    // GetString would give an empty string for a missing key too; HasKey tells a stored empty
    // value from none.
    EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));

    // Each value keeps its type in the file.
    const auto doc = nlohmann::json::parse(ReadFile(File()));
    EXPECT_EQ(doc["version"], 1);
    // A value is stored as an object whose one key names its type, here {"int": 50}.
    EXPECT_EQ(doc["values"]["Gems"], nlohmann::json({{"int", 50}}));
    EXPECT_TRUE(doc["values"]["Volume"].contains("float"));
    EXPECT_EQ(doc["values"]["Name"]["string"], "Zoë \"the\" \n{popper}");
    // The save goes through a temporary file, which must be gone once it has succeeded.
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
}

TEST_F(PlayerPrefsTest, DefaultsAndTypeMismatch) {
    // The store is not open in this test, so everything here happens in memory.
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");

    PlayerPrefs::SetInt("a", 5);
    // There is no conversion between types: the int 5 read as a float gives the caller's default,
    // not 5.0.
    EXPECT_EQ(PlayerPrefs::GetFloat("a", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("a", "x"), "x");
    // Setting a key again replaces its type as well as its value, so the int is gone and even the
    // text "5" is not read as a number.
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
    // Deleting a key that does not exist is allowed and must not disturb the save.
    PlayerPrefs::DeleteKey("never-set");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    // This looks at the memory; the same check after Reopen looks at the file.
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, ValuesSetBeforeOpenLiveInMemoryAndJoinTheFile) {
    WriteFile(File(), R"({"version":1,"values":{"Gems":{"int":9},"Level":{"int":3}}})");
    // Gems is in the file as well and Lang is not, so opening has to settle one conflict and keep
    // one value that exists in memory alone.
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
    // Each text fails as a whole: empty, cut short, not JSON, wrong outermost type, version
    // missing, unknown or of the wrong type, values missing or not an object.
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
    };
    for (const char* text : contents) {
        SCOPED_TRACE(text);
        PlayerPrefs::Close();
        // Clears what the previous round set aside, so that exactly one file can be expected
        // below.
        for (const fs::path& p : BrokenFiles()) fs::remove(p);
        WriteFile(File(), text);

        LogCapture log;
        PlayerPrefs::Open(folder);
        // A single warning has to name both the file and the place it was moved to.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains(File().string()));
        // The text that was cut short does contain "a", but nothing is salvaged from a file that
        // does not parse.
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_FALSE(PlayerPrefs::HasKey("ok"));
        // The file is moved here, not copied. When just one entry is bad, the next test expects it
        // to stay in place.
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

// One unusable entry costs that entry alone: the others are kept, the file stays for the next
// save to replace, and a copy of it is set aside for a later look.
TEST_F(PlayerPrefsTest, UnusableEntryIsDroppedAndTheOthersKept) {
    // Among them are numbers that are valid JSON but do not fit their type: 5000000000 is above
    // the int limit of 2147483647, and 1e300 is above the float limit of about 3.4e38. An entry
    // with two types is refused too, since neither can be preferred.
    const char* entries[] = {
        R"(5)",
        R"({})",
        R"({"int":"5"})",
        R"({"int":1.5})",
        R"({"int":5000000000})",
        R"({"float":null})",
        R"({"float":1e300})",
        R"({"string":7})",
        R"({"bool":true})",
        R"({"int":1,"float":2})",
    };
    for (const char* entry : entries) {
        SCOPED_TRACE(entry);
        PlayerPrefs::Close();
        for (const fs::path& p : BrokenFiles()) fs::remove(p);
        // Doubled braces stand for single ones in fmt, so the entry 5 gives
        // {"version":1,"values":{"ok":{"int":7},"a":5}}.
        const std::string text =
            fmt::format(R"({{"version":1,"values":{{"ok":{{"int":7}},"a":{}}}}})", entry);
        WriteFile(File(), text);

        LogCapture log;
        PlayerPrefs::Open(folder);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains(File().string()));
        EXPECT_TRUE(log.Contains("\"a\""));
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_EQ(PlayerPrefs::GetInt("ok"), 7);
        const auto broken = BrokenFiles();
        ASSERT_EQ(broken.size(), 1u);
        EXPECT_TRUE(log.Contains(broken[0].string()));
        EXPECT_EQ(ReadFile(broken[0]), text);
        // Opening does not rewrite the file: the original and the copy both still hold the same
        // bytes.
        EXPECT_EQ(ReadFile(File()), text);
    }
    // Saving replaces the file of the last round without the bad entry, so the next start is
    // silent and makes no new copy.
    ASSERT_TRUE(PlayerPrefs::Save());
    LogCapture log;
    Reopen();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("ok"), 7);
}

// Whatever sits where the file should be, the start neither blocks nor reads without end: the
// thing is set aside and the store starts empty.
TEST_F(PlayerPrefsTest, APipeADeviceOrAHugeFileIsSetAside) {
    struct Case {
        const char* name;
        // Plain function pointers suffice because the lambdas capture nothing. They return void,
        // which ASSERT_EQ needs in the function it stands in.
        void (*make)(const fs::path&);
        const char* reason;
    };
    // Opening a pipe without a writer would wait, and /dev/zero never ends. The last file holds
    // 1048576 + 1 bytes, one more than the limit.
    const Case cases[] = {
        {"fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "not a regular file"},
        {"zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "not a regular file"},
        {"huge", [](const fs::path& f) { WriteFile(f, std::string((1 << 20) + 1, ' ')); },
         "larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Close();
        for (const fs::path& p : BrokenFiles()) fs::remove(p);
        // The previous round ended with a regular file here, and mkfifo and create_symlink both
        // fail when the name is taken.
        fs::remove(File());
        c.make(File());
        LogCapture log;
        PlayerPrefs::Open(folder);
        EXPECT_TRUE(log.Contains(c.reason)) << (log.Lines().empty() ? "" : log.Lines()[0].text);
        // The set-aside thing is counted but not read, since opening the pipe would block the test
        // itself.
        EXPECT_EQ(BrokenFiles().size(), 1u);
        // symlink_status looks at the link itself. Following it would ask about /dev/zero, which
        // exists in any case.
        EXPECT_FALSE(fs::exists(fs::symlink_status(File())));
        PlayerPrefs::SetInt("a", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        // The save has to create a file of its own here, not write through a leftover link.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
    }
}

TEST_F(PlayerPrefsTest, EarlierBrokenFilesAreKeptAndTheStampIsTheLocalTime) {
    // A known time makes the name of the first set-aside file predictable: broken-20261222-204503.
    Clock::Set(DateTime(2026, 12, 22, 20, 45, 3));
    for (int i = 0; i < 3; ++i) {
        WriteFile(File(), fmt::format("garbage {}", i));
        Reopen();
    }
    EXPECT_EQ(ReadFile(folder / "prefs.json.broken-20261222-204503"), "garbage 0");
    // The files are set aside in quick succession under the set time, and none may overwrite an
    // earlier one.
    EXPECT_EQ(BrokenFiles().size(), 3u);
    std::vector<std::string> texts;
    for (const fs::path& p : BrokenFiles()) texts.push_back(ReadFile(p));
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"garbage 0", "garbage 1", "garbage 2"}));
}

TEST_F(PlayerPrefsTest, FileThatCannotBeReadIsMovedAside) {
    // The folder is not empty, so it could not be got rid of by a plain remove; it has to be
    // moved.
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
    // The folder vanishes under an open store, so the save has no place to write its file.
    fs::remove_all(folder);

    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains(File().string()));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);  // still in memory

    // Something in the way of the file itself: the rename fails, is reported, and the
    // temporary file does not stay behind.
    fs::create_directories(folder / "prefs.json" / "inside");
    log.Clear();
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains("renaming"));
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.json.tmp")) << entry.path();
}

// A window holds saves until its first frame is up: nothing touches the disk until then, the
// save wanted is written on release (or at the latest when the store closes), never after a
// later save, and its failure is still told.
TEST_F(PlayerPrefsTest, HeldSaveIsWrittenOnReleaseInTheOrderAsked) {
    PlayerPrefs::Open(folder);
    PlayerPrefs::HoldSaves();
    PlayerPrefs::SetInt("a", 1);
    // True means the save was accepted; the next line shows that nothing has been written yet.
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(File()));

    PlayerPrefs::ReleaseSaves();
    PlayerPrefs::SetInt("a", 2);  // set after the release: the save written behind holds 1
    // The released save is written in the background, so the test must wait for it before reading
    // the file.
    PlayerPrefs::FinishSaves(true);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(File()))["values"]["a"]["int"], 1);

    // A save right after a release waits for the one behind it, whose older values cannot land last.
    PlayerPrefs::HoldSaves();
    PlayerPrefs::SetInt("a", 3);
    PlayerPrefs::Save();
    PlayerPrefs::ReleaseSaves();
    PlayerPrefs::SetInt("a", 4);
    // Two writes are now under way or due, holding 3 and 4. The file must end with 4, whichever is
    // the slower.
    EXPECT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);

    // Closed while still held (a start that fails before its first frame): written all the same.
    PlayerPrefs::HoldSaves();
    PlayerPrefs::SetInt("a", 5);
    PlayerPrefs::Save();
    // No release here: the Close inside Reopen has to write the held 5 before it empties the
    // memory.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);

    // Nothing asked for while held: nothing written on release.
    fs::remove(File());
    PlayerPrefs::HoldSaves();
    PlayerPrefs::ReleaseSaves();
    PlayerPrefs::FinishSaves(true);
    EXPECT_FALSE(fs::exists(File()));

    PlayerPrefs::HoldSaves();
    PlayerPrefs::Save();
    fs::remove_all(folder);
    // The write fails after Save has returned, so the log is where the failure is looked for. The
    // capture starts before the release to be sure of catching it.
    LogCapture log;
    PlayerPrefs::ReleaseSaves();
    PlayerPrefs::FinishSaves(true);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains(File().string()));
}

TEST_F(PlayerPrefsTest, LeftoverTemporaryFileIsIgnoredAndReplaced) {
    WriteFile(File(), R"({"version":1,"values":{"a":{"int":1}}})");
    // Both leftovers are cut short, so reading either of them would lead to a warning. They cover
    // the plain temporary name and one with a suffix.
    WriteFile(folder / "prefs.json.tmp", "{\"version\":1,\"val");
    WriteFile(folder / "prefs.json.tmp-Ab12Cd", "{\"version\":1,\"val");
    LogCapture log;
    PlayerPrefs::Open(folder);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    PlayerPrefs::SetInt("a", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp-Ab12Cd"));
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}

TEST_F(PlayerPrefsTest, DefaultFolderIsThePerUserDataFolder) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    const fs::path result = PlayerPrefs::DefaultFolder();
    // Restored before the checks. An unset variable is unset again rather than left empty, which
    // is a different state.
    if (old) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(result, folder / "hexpop" / "hexpop");
    EXPECT_TRUE(fs::is_directory(result));
}

// Pads the number with zeros on the left to 120 characters: Payload(7) is 119 zeros and a 7. With
// 40 keys a snapshot carries 4800 characters, all tied to one number, so a mixture of two saves
// would show.
std::string Payload(int i) {
    return fmt::format("{:0>120}", i);
}

constexpr int kSnapshotKeys = 40;

// A child process saves snapshot after snapshot (save n holds "n" = n and every "k<j>" =
// Payload(n)) and is killed at a random moment, hundreds of times. The file left behind must
// load cleanly and hold the last snapshot the child finished or the one it was writing.
TEST_F(PlayerPrefsTest, KilledWhileSavingLeavesTheOldOrTheNewValues) {
    Random::Seed(20261222);
    const auto started = std::chrono::steady_clock::now();
    int rounds = 0;
    // The number of the last snapshot the parent has found on disk; 0 until a save has landed.
    int current = 0;
    for (; rounds < 300 && std::chrono::steady_clock::now() - started < std::chrono::seconds(60); ++rounds) {
        // The child reports each finished save through this pipe. What it wrote stays readable
        // after it has been killed.
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves this block only by _exit or by being killed, so it never runs the rest
        // of the test or the fixture's clean-up.
        if (child == 0) {
            ::close(pipeFds[0]);
            // Drops the state inherited through fork, then loads the file, so that counting goes
            // on from the snapshot on disk.
            PlayerPrefs::Close();
            PlayerPrefs::Open(folder);
            for (int n = PlayerPrefs::GetInt("n") + 1;; ++n) {
                for (int j = 0; j < kSnapshotKeys; ++j)
                    PlayerPrefs::SetString(fmt::format("k{}", j), Payload(n));
                PlayerPrefs::SetInt("n", n);
                // The number is sent only after Save has succeeded, so the parent may rely on
                // every number it reads.
                if (PlayerPrefs::Save() && ::write(pipeFds[1], &n, sizeof n) != sizeof n) ::_exit(1);
            }
        }
        ::close(pipeFds[1]);
        ::usleep(static_cast<useconds_t>(Random::Range(0, 20000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that ended by itself had failed to report, and the round would not have tested a
        // kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << rounds;
        int finished = current;
        // Reads up to the last number reported. The loop ends because both write ends are closed:
        // the parent's above, the child's by its death.
        for (int n; ::read(pipeFds[0], &n, sizeof n) == sizeof n;) finished = n;
        ::close(pipeFds[0]);

        LogCapture log;
        Reopen();
        ASSERT_TRUE(log.Lines().empty()) << "round " << rounds << ": " << log.Lines()[0].text;
        ASSERT_TRUE(BrokenFiles().empty());
        const int n = PlayerPrefs::GetInt("n");
        // With 12 as the last report, 12 means the kill came before save 13 took effect; 13 means
        // it came after that but before the report.
        ASSERT_TRUE(n == finished || n == finished + 1)
            << "round " << rounds << ": " << n << " after " << finished;
        // With n = 0 no save has ever landed, so the keys are missing and read as empty.
        for (int j = 0; j < kSnapshotKeys; ++j)
            ASSERT_EQ(PlayerPrefs::GetString(fmt::format("k{}", j)), n ? Payload(n) : "");
        current = n;
    }
    EXPECT_GE(rounds, 100);
    // Otherwise the rounds above proved nothing.
    EXPECT_GT(current, rounds / 2);
    RecordProperty("kills", rounds);
    RecordProperty("saves", current);
}

// Two processes saving to one folder at once: the file always holds one of them entirely.
TEST_F(PlayerPrefsTest, TwoProcessesSavingToOneFolderNeverMix) {
    pid_t children[2];
    for (int who = 0; who < 2; ++who) {
        children[who] = ::fork();
        ASSERT_GE(children[who], 0);
        if (children[who] == 0) {
            PlayerPrefs::Close();
            PlayerPrefs::Open(folder);
            for (int i = 0; i < 150; ++i) {
                for (int j = 0; j < kSnapshotKeys; ++j)
                    PlayerPrefs::SetInt(fmt::format("k{}", j), who * 1000 + i);
                if (!PlayerPrefs::Save()) ::_exit(1);
            }
            ::_exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    LogCapture log;
    Reopen();
    EXPECT_TRUE(log.Lines().empty());
    const int last = PlayerPrefs::GetInt("k0", -1);
    // Whichever child saves last does so in its final round, i = 149, hence 149 or 1149. The
    // default of -1 would expose a missing key.
    EXPECT_TRUE(last == 149 || last == 1149) << last;
    for (int j = 0; j < kSnapshotKeys; ++j) EXPECT_EQ(PlayerPrefs::GetInt(fmt::format("k{}", j)), last);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.json.tmp")) << entry.path();
}

}  // namespace
}  // namespace engine
