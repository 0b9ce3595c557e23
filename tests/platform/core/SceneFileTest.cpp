/*
 * Loads scenes from JSON written into a temporary data folder and checks what is refused, when a
 * load takes effect and what survives it. The fixture builds the folder and points Resources at
 * it, then each test writes its scene files and goes through SceneManager. Three entry points are
 * covered: LoadSceneNow returns success or failure directly, LoadScene waits for the end of the
 * frame, and LoadSceneAsync hands back an operation that is watched over many frames. A refused
 * load is judged by LastError, and the bad scenes also by the log and by the earlier scene still
 * being there.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Resources.h"
#include "support/EngineTest.h"
#include "support/FieldHolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SceneFileTest : public enginetest::EngineTest {
protected:
    fs::path dir;
    void SetUp() override {
        EngineTest::SetUp();
        // The process id and test name keep test processes running side by side out of each
        // other's folders. For a parameterized test the name contains a slash, as in
        // "IsRefusedWithFileObjectAndReason/notJson", so this can be a nested path and needs
        // create_directories below.
        dir = fs::temp_directory_path() / ("hexpop-scenes-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left, so that stale scenes
        // cannot affect the result.
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes");
        fs::copy(HEXPOP_SOURCE_DIR "/tests/data/engine/templates", dir / "templates",
                 fs::copy_options::recursive);
        Write("project.json", R"({"layers": {"Default": 0, "Ball": 9}})");
        // The data folder has to be set before the project settings are loaded, so that the layers
        // come from the file just written. "Nowhere" is not among them, which the unknownLayer
        // case relies on.
        Resources::SetDataDir(dir);
        Resources::LoadProjectSettings();
    }
    void TearDown() override {
        // The engine is torn down while the data folder still exists, and the files go afterwards.
        EngineTest::TearDown();
        fs::remove_all(dir);
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // loader opens it. The parent folder must already exist, as it is not created here.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

// One scene that must be refused. The name also becomes the test's suffix, so it must be unique
// and made of letters, digits or underscores.
struct BadScene {
    const char* name;
    const char* text;
    const char* message;  // the error must contain this
};

class BadSceneTest : public SceneFileTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneTest, IsRefusedWithFileObjectAndReason) {
    Write("scenes/ok.json", R"({"objects": [{"name": "Survivor"}]})");
    // A good scene is loaded first so there is something to lose: the checks at the end show that
    // the failed load did not clear or rename it. ASSERT is used because those checks mean nothing
    // without it.
    ASSERT_TRUE(SceneManager::LoadSceneNow("ok"));
    Write("scenes/bad.json", GetParam().text);
    LogCapture log;
    EXPECT_FALSE(SceneManager::LoadSceneNow("bad"));
    const std::string& err = SceneManager::LastError();
    EXPECT_NE(err.find("bad.json"), std::string::npos) << err;
    // The message is matched as a substring, so a table entry can name the object, the field or
    // just the reason without repeating the file path.
    EXPECT_NE(err.find(GetParam().message), std::string::npos) << err;
    EXPECT_TRUE(log.Contains(GetParam().message));
    // The running scene is left as it was.
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "ok");
    EXPECT_NE(GameObject::Find("Survivor"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneTest,
    ::testing::Values(
        BadScene{"notJson", R"({"objects": [)", "not valid JSON"},
        BadScene{"noObjects", R"({"things": []})", "must hold {\"objects\""},
        BadScene{"unknownComponent", R"({"objects": [{"name": "A", "children": [{"name": "B",
                 "components": [{"type": "Nope"}]}]}]})",
                 "object 'A/B': unknown component \"Nope\""},
        BadScene{"unknownField",
                 R"({"objects": [{"name": "A", "components": [{"type": "FieldHolder", "bogus": 1}]}]})",
                 "object 'A', component FieldHolder: unknown field 'bogus'"},
        BadScene{
            "danglingReference",
            R"({"objects": [{"name": "A", "components": [{"type": "FieldHolder", "objRef": "Canvas/Missing"}]}]})",
            "field 'objRef': no object at path 'Canvas/Missing'"},
        BadScene{"wrongValueType",
                 R"({"objects": [{"name": "A", "components": [{"type": "FieldHolder", "count": "three"}]}]})",
                 "field 'count': expected an integer"},
        BadScene{"unknownLayer", R"({"objects": [{"name": "A", "layer": "Nowhere"}]})",
                 "unknown layer \"Nowhere\""},
        BadScene{"unknownTemplate", R"({"objects": [{"name": "A", "template": "Test/Nope"}]})",
                 "no template \"Test/Nope\""},
        BadScene{
            "templateFieldMissing",
            R"({"objects": [{"name": "A", "components": [{"type": "FieldHolder", "star": "Test/Nope"}]}]})",
            "no template \"Test/Nope\""},
        BadScene{"unknownKey", R"({"objects": [{"name": "A", "postion": [1, 2]}]})",
                 "unknown key \"postion\""},
        BadScene{"missingName", R"({"objects": [{"tag": "x"}]})", "needs a \"name\""}),
    [](const ::testing::TestParamInfo<BadScene>& p) { return std::string(p.param.name); });

// A scene that is missing, not a file or outside the data folder is reported, never read.
TEST_F(SceneFileTest, MissingOrOutsideSceneFileIsReported) {
    fs::create_directories(dir / "scenes" / "folder.json");
    // Opening a FIFO for reading normally blocks until a writer appears, so a loader that opened
    // the path before checking its type would hang this test instead of failing it.
    ASSERT_EQ(::mkfifo((dir / "scenes" / "pipe.json").c_str(), 0600), 0);
    // From the scenes folder, "../outside" leads to this file, which exists and is valid. The
    // refusal must therefore come from the scene name and not from a failed read.
    std::ofstream(dir / "outside.json") << R"({"objects": []})";
    const std::pair<const char*, const char*> cases[] = {
        {"absent", "absent.json: cannot read the file: no such file"},
        {"folder", "folder.json: cannot read the file: not a regular file"},
        {"pipe", "pipe.json: cannot read the file: not a regular file"},
        {"../outside", "scene name \"../outside\" is not a path inside the data folder"},
        {"/etc/passwd", "scene name \"/etc/passwd\" is not a path inside the data folder"},
    };
    for (auto [name, message] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SceneManager::LoadSceneNow(name));
        EXPECT_NE(SceneManager::LastError().find(message), std::string::npos) << SceneManager::LastError();
    }
}

TEST_F(SceneFileTest, LoadAppliesAtTheEndOfTheFrameAndKeepsSurvivors) {
    Write("scenes/one.json", R"({"objects": [{"name": "OnlyInOne"}]})");
    Write("scenes/two.json",
          R"({"objects": [{"name": "OnlyInTwo", "components": [{"type": "FieldHolder"}]}]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("one"));
    // Created after scene one is loaded and marked to survive, so it should still be the same
    // object, at the same address, once scene two has replaced the rest.
    auto* pool = GameObject::Create("------Mesh------");
    DontDestroyOnLoad(pool);
    // This just requests the change. The old scene stays usable until the frame ends, so code
    // running later in the same frame can still reach its objects.
    SceneManager::LoadScene("two");
    EXPECT_NE(GameObject::Find("OnlyInOne"), nullptr);  // not yet
    Frame();
    EXPECT_EQ(GameObject::Find("OnlyInOne"), nullptr);
    EXPECT_NE(GameObject::Find("OnlyInTwo"), nullptr);
    EXPECT_EQ(GameObject::Find("------Mesh------"), pool);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "two");
    // Exactly 1 shows that Awake ran on the loaded component and was not run again when the scenes
    // were exchanged.
    EXPECT_EQ(GameObject::Find("OnlyInTwo")->GetComponent<enginetest::FieldHolder>()->awakeCount, 1);
}

TEST_F(SceneFileTest, BackgroundLoadReportsProgressAndCompletion) {
    Write("scenes/map.json", R"({"objects": [{"name": "LevelMap"}]})");
    auto op = SceneManager::LoadSceneAsync("map");
    bool completed = false;
    // Added before the first Frame call, so the listener is in place before the loop starts to
    // drive the load.
    op->completed.Add([&] { completed = true; });
    float last = op->progress;
    // The file is read on a worker thread: give it real time, frame by frame.
    for (int i = 0; i < 5000 && !op->isDone; ++i) {
        // At one millisecond or more per turn, 5000 turns give the worker at least five seconds.
        // If that is not enough the loop ends anyway and the ASSERT below fails the test instead
        // of letting it hang.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame();
        // Progress may stand still between frames but must not go back. It is compared with the
        // value from the frame before, starting from the one read right after the request.
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    ASSERT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_FLOAT_EQ(op->progress, 1.f);
    EXPECT_TRUE(completed);
    EXPECT_NE(GameObject::Find("LevelMap"), nullptr);
}

}  // namespace
