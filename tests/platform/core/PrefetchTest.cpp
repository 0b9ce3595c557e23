// The start parses a scene and its templates on another thread while the window opens: what it
// hands over is used as if read where needed, once, and what it could not parse is left to be
// read (and reported) as before.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/LoadError.h"
#include "platform/resources/Resources.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

class PrefetchTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = fs::temp_directory_path() / ("hexpop-prefetch-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        Write("scenes/s.json", R"({"objects": [{"name": "a", "template": "Top/A"},
                                   {"name": "b", "label": "Top/NotAFile"}]})");
        Write("templates/Top/A.json", R"({"name": "A", "parts": [{"box": "Deep/B"}, "Top/Broken"]})");
        Write("templates/Deep/B.json", R"({"name": "B", "again": "Top/A"})");
        Write("templates/Top/Broken.json", R"({"name": )");
        Write("templates/Unnamed.json", R"({"name": "U"})");
        Resources::SetDataDir(dir);
    }
    void TearDown() override {
        Resources::SetDataDir("data");
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel) << text;
    }
    fs::path dir;
};

TEST_F(PrefetchTest, WhatIsParsedAheadIsUsedOnceAndTheRestAsBefore) {
    std::shared_ptr<Resources::Prefetched> parsed;
    std::thread([&] { parsed = Resources::Prefetch(dir, "s"); }).join();
    // Changed on disk afterwards: the parsed copies are what is read.
    Write("scenes/s.json", R"({"objects": []})");
    Write("templates/Deep/B.json", R"({"name": "B2"})");
    // The scene, the templates it names directly and through another; not the broken one,
    // a string that names no file, or a template nobody names.
    EXPECT_EQ(Resources::Adopt(parsed), 3u);
    EXPECT_EQ(Resources::ReadJsonFile(dir / "scenes/s.json")["objects"].size(), 2u);
    EXPECT_EQ(Resources::ReadJsonFile(dir / "scenes/s.json")["objects"].size(), 0u);  // taken once
    ASSERT_NE(Resources::LoadTemplateJson("Deep/B"), nullptr);
    EXPECT_EQ((*Resources::LoadTemplateJson("Deep/B"))["name"], "B");
    EXPECT_EQ((*Resources::LoadTemplateJson("Unnamed"))["name"], "U");
    EXPECT_THROW(Resources::LoadTemplateJson("Top/Broken"), engine::LoadError);
}

TEST_F(PrefetchTest, ParsedForAnotherDataFolderIsNotTaken) {
    std::shared_ptr<Resources::Prefetched> parsed = Resources::Prefetch(dir, "s");
    Resources::SetDataDir(dir / "scenes");
    EXPECT_EQ(Resources::Adopt(parsed), 0u);
    Resources::SetDataDir(dir);
    EXPECT_EQ(Resources::Adopt(Resources::Prefetch(dir, "../s")), 0u);  // not a data path
    EXPECT_EQ(Resources::Adopt(Resources::Prefetch(dir, "missing")), 0u);
}

}  // namespace
