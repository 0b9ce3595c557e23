// Sprites kept on disk between runs draw the same picture as sprites rasterised anew, and a
// kept file that cannot be trusted, or a folder that cannot be written, costs only the keeping.
#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/RasterCache.h"
#include "platform/render/RenderSystem.h"
#include "support/GameSceneTest.h"

namespace {

namespace fs = std::filesystem;
using engine::Graphics;
using engine::OffscreenTarget;
using engine::RasterCache;

// The process id and the running test's name keep runs side by side out of each other's folders.
// Call it only while a test runs, as there is no current test info otherwise. The folder is
// cleared of leftovers but not created.
fs::path TempFolder(const std::string& what) {
    fs::path p =
        fs::temp_directory_path() / ("hexpop-rasters-" + std::to_string(::getpid()) + "-" + what + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(p);
    return p;
}

// Lists the kept rasters, largest first. The error code makes a folder that does not exist give an
// empty list instead of an exception.
std::vector<fs::path> Kept(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".raster") out.push_back(e.path());
    std::sort(out.begin(), out.end(),
              [](const fs::path& a, const fs::path& b) { return fs::file_size(a) > fs::file_size(b); });
    return out;
}

// Each test compares pictures of one frozen scene: the frames are run once in SetUp, and Picture
// renders again without moving time on, so a pixel that differs comes from how the sprites were
// obtained.
class RasterCacheTest : public gametest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        folder = TempFolder("cache");
        target = std::make_unique<OffscreenTarget>(kW, kH);
        ASSERT_TRUE(target->ok()) << target->error();
        StartLevel(1);
        Frame(30);
        // The reference picture: no workers and no disk folder.
        expected = Picture(0, nullptr);
    }
    // The texture cache is shared through Graphics, so its folder and worker count are put back
    // for the next test. The cache lets go of the folder before the folder is deleted.
    void TearDown() override {
        Graphics::textures().SetDiskCache({});
        Graphics::textures().SetRasterThreads(0);
        target.reset();
        fs::remove_all(folder);
        GameSceneTest::TearDown();
    }

    struct Counts {
        // A sprite read back from disk counts in both numbers, so made - readBack is what was
        // really rasterised.
        uint64_t made = 0, readBack = 0;
    };
    // The scene drawn with every sprite made anew or read back, on `threads` workers, and the
    // kept rasters written out before it returns.
    std::vector<OffscreenTarget::Pixel> Picture(int threads, Counts* counts, const fs::path& disk = {}) {
        // Textures still in memory would be drawn as they are, with neither the rasteriser nor the
        // disk being used.
        Graphics::textures().Clear();
        Graphics::textures().SetRasterThreads(threads);
        Graphics::textures().SetDiskCache(disk);
        // The statistics run on from picture to picture, so the counts are differences from here.
        engine::TextureCache::Stats before = Graphics::textures().stats();
        engine::RenderSystem::Get().Render();
        // The caller may list or damage the files straight after this, and the next picture may
        // want to read them.
        Graphics::textures().FinishDiskWrites();
        if (counts) {
            counts->made = Graphics::textures().stats().svgRasterisations - before.svgRasterisations;
            counts->readBack = Graphics::textures().stats().svgReadBack - before.svgReadBack;
        }
        std::vector<OffscreenTarget::Pixel> out;
        out.reserve(static_cast<size_t>(kW) * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) out.push_back(target->PixelAt(x, y));
        return out;
    }
    // Counts differing pixels. b must be at least as long as a; pictures from Picture always have
    // 270 * 480 = 129600 pixels.
    static size_t Differ(const std::vector<OffscreenTarget::Pixel>& a,
                         const std::vector<OffscreenTarget::Pixel>& b) {
        size_t n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += !(a[i] == b[i]);
        return n;
    }

    static constexpr int kW = 270, kH = 480;
    std::unique_ptr<OffscreenTarget> target;
    fs::path folder;
    std::vector<OffscreenTarget::Pixel> expected;
};

TEST_F(RasterCacheTest, KeptRastersDrawThePictureOfFreshOnes) {
    // On workers, as a window rasterises, and each where it is asked for.
    for (int threads : {3, 0}) {
        SCOPED_TRACE(std::to_string(threads) + " workers");
        // The second round must start cold too, or it would read back what the first one kept.
        fs::remove_all(folder);
        Counts cold, warm;
        EXPECT_EQ(Differ(Picture(threads, &cold, folder), expected), 0u);
        EXPECT_EQ(cold.readBack, 0u);
        // Guards against a nearly empty scene, where the equalities below would prove little.
        ASSERT_GT(cold.made, 10u);
        EXPECT_EQ(Kept(folder).size(), cold.made);  // the small ones made on the spot too
        EXPECT_EQ(Differ(Picture(threads, &warm, folder), expected), 0u);
        EXPECT_EQ(warm.made, cold.made);
        EXPECT_EQ(warm.readBack, warm.made);
    }
}

// Damages one file at a time in a full folder, then draws twice: the first picture must replace
// just that file's raster, the second must find it mended.
TEST_F(RasterCacheTest, AKeptFileThatCannotBeTrustedIsMadeAgainAndRewritten) {
    Counts first;
    Picture(3, &first, folder);
    std::vector<fs::path> kept = Kept(folder);
    // The damages need two files, the one to spoil and another to copy over it.
    ASSERT_GT(kept.size(), 2u);
    // Changes one byte in place. XOR with a value other than zero always gives a different byte,
    // so the damage can't be void by chance.
    auto flip = [](const fs::path& p, std::streamoff at) {
        std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
        f.seekg(at);
        char c = 0;
        f.get(c);
        // A file stream needs a seek between reading and writing, and the read has also moved the
        // position on by one.
        f.seekp(at);
        f.put(static_cast<char>(c ^ 0x5a));
    };
    struct Damage {
        const char* name;
        std::function<void(const fs::path& file, const fs::path& other)> apply;
    };
    const std::vector<Damage> damages = {
        {"truncated", [](const fs::path& p, const fs::path&) { fs::resize_file(p, fs::file_size(p) - 1); }},
        {"too long", [](const fs::path& p, const fs::path&) { std::ofstream(p, std::ios::app) << 'x'; }},
        {"empty", [](const fs::path& p, const fs::path&) { fs::resize_file(p, 0); }},
        {"a pixel changed", [&](const fs::path& p, const fs::path&) { flip(p, fs::file_size(p) / 2); }},
        {"the last pixel changed",
         [&](const fs::path& p, const fs::path&) { flip(p, fs::file_size(p) - 1); }},
        {"its width changed", [&](const fs::path& p, const fs::path&) { flip(p, 32); }},
        {"not a raster file", [&](const fs::path& p, const fs::path&) { flip(p, 0); }},
        {"another sprite's",
         [](const fs::path& p, const fs::path& o) {
             // The copy is intact in itself and wrong only for the sprite whose name it now bears.
             // Without the overwrite option the copy would fail, as the target exists.
             fs::copy_file(o, p, fs::copy_options::overwrite_existing);
         }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        // The list was taken once, before the loop, so each round relies on the one before having
        // written kept[0] again under the same name.
        d.apply(kept[0], kept[1]);
        engine::LogCapture log;
        Counts counts;
        EXPECT_EQ(Differ(Picture(3, &counts, folder), expected), 0u);
        // Only the damaged file is passed over: with 20 sprites, 19 would be read back.
        EXPECT_EQ(counts.readBack, counts.made - 1);
        EXPECT_EQ(log.Count("made again"), 1);
        // Written again, whole: the next start reads every one back.
        EXPECT_EQ(Differ(Picture(3, &counts, folder), expected), 0u);
        EXPECT_EQ(counts.readBack, counts.made);
    }
}

TEST_F(RasterCacheTest, AFolderThatCannotBeWrittenOnlyCostsTheKeeping) {
    fs::create_directories(folder);
    // A plain file where a parent folder is needed, so creating "rasters" below it fails. The
    // second path fails because /proc takes no new folders.
    std::ofstream(folder / "file") << "in the way";
    for (const fs::path& disk : {folder / "file" / "rasters", fs::path("/proc/hexpop-rasters")}) {
        SCOPED_TRACE(disk.string());
        engine::LogCapture log;
        Counts counts;
        EXPECT_EQ(Differ(Picture(3, &counts, disk), expected), 0u);
        EXPECT_EQ(counts.readBack, 0u);
        // Reported once for the picture, not once for each sprite that could not be kept.
        EXPECT_EQ(log.Count("not kept between runs"), 1);
        for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
    }
}

// Uses RasterCache directly, without a scene. File times are set by hand to stand in for days
// passing.
TEST(RasterCacheFolder, StaysBoundedByAgeAndSize) {
    fs::path folder = fs::temp_directory_path() / ("hexpop-rasters-bound-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    RasterCache cache(folder);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, 0x11223344);
    auto now = fs::file_time_type::clock::now();
    using std::chrono::hours;
    // Keys 1 to 4, read 0, 1, 2 and 40 days ago; a crashed run's temporary file two hours ago.
    const int daysAgo[] = {0, 1, 2, 40};
    for (uint64_t key = 1; key <= 4; ++key) {
        ASSERT_TRUE(cache.Store(key, 16, 16, s));
        // Key 1 gets the first age and key 4 the last. The name is the key as 16 hex digits, so
        // key 1 is 0000000000000001.raster.
        fs::last_write_time(folder / fmt::format("{:016x}.raster", key), now - hours(24 * daysAgo[key - 1]));
    }
    std::ofstream(folder / "0000000000000009.raster.1-0.tmp") << "half";
    fs::last_write_time(folder / "0000000000000009.raster.1-0.tmp", now - hours(2));
    // All four surfaces have the same size, so one file's length serves as the unit for the limit.
    uint64_t entry = fs::file_size(folder / "0000000000000001.raster");
    // Keys 1 and 2 fill the limit exactly. Key 3 is only two days old but has to go, as the older
    // of the three recent ones.
    cache.Prune(2 * entry);  // room for two
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(folder)) left.push_back(e.path().filename());
    // A directory is listed in no particular order.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<fs::path>{"0000000000000001.raster", "0000000000000002.raster"}));
    // What is read back is the newest again.
    SDL_Surface* back = cache.Load(2, 16, 16);
    ASSERT_NE(back, nullptr);
    // Comparing in one go works because a row is 16 * 4 = 64 bytes with no padding, 1024 bytes in
    // all.
    EXPECT_EQ(SDL_memcmp(back->pixels, s->pixels, 16 * 16 * 4), 0);
    EXPECT_EQ(cache.Load(2, 16, 17), nullptr);  // asked at another size
    // The loaded surface belongs to the caller, separately from the one that was stored.
    SDL_FreeSurface(back);
    SDL_FreeSurface(s);
    fs::remove_all(folder);
}

}  // namespace
