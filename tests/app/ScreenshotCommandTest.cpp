// The screenshot tool of the real executable: no display, the software renderer, a PNG out.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture object for each test, so every test works in a directory of its
// own, which holds the pictures and the captured output until TearDown removes it.
struct ScreenshotTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // The process id and the test's name keep directories apart when several test processes
        // run at once: process 4711 running BadArgumentsAreUsageErrors gets
        // hexpop-shot-4711-BadArgumentsAreUsageErrors.
        dir = fs::temp_directory_path() / ("hexpop-shot-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the binary with no display at all; returns its exit status.
    int Run(const std::string& args) {
        // The env -u options drop the variables for the child alone, and the test's own
        // environment stays as it was. The shell splits args at its spaces. Both redirections
        // truncate their file, so Err() returns the messages of the latest Run.
        std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") +
                          HEXPOP_BINARY + " " + args + " >" + (dir / "out.txt").string() + " 2>" +
                          (dir / "err.txt").string();
        int status = std::system(cmd.c_str());
        // std::system returns a wait status rather than an exit code, so the code has to be
        // unpacked. A child ended by a signal gives -1, which matches none of the expected codes
        // 0, 1 and 2.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Err() const {
        // A file that cannot be opened yields an empty string, because the iterator is at its end
        // from the start.
        std::ifstream in(dir / "err.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(ScreenshotTest, DemoSceneIsAPictureOfTheAskedSize) {
    struct Case {
        const char* size;
        int w, h;
    };
    // The bytes C3 97 are the multiplication sign in UTF-8, so the size may be written with it as
    // well as with the letter x. The literal is split because a hex escape takes in every hex
    // digit after it and would swallow the 200.
    for (Case c : {Case{"270x480", 270, 480}, Case{"300\xC3\x97"
                                                   "200",
                                                   300, 200}}) {
        SCOPED_TRACE(c.size);
        fs::path png = dir / "demo.png";
        ASSERT_EQ(Run(std::string("screenshot --scene demo --after 0.3 --size ") + c.size + " --out " +
                      png.string() + " --data " + HEXPOP_SOURCE_DATA_DIR),
                  0)
            << Err();
        SDL_Surface* raw = IMG_Load(png.string().c_str());
        ASSERT_NE(raw, nullptr) << IMG_GetError();
        // The conversion fixes four bytes per pixel whatever format the PNG was loaded in; the x *
        // 4 below relies on that.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        EXPECT_EQ(s->w, c.w);
        EXPECT_EQ(s->h, c.h);
        std::set<uint32_t> colours;
        // Every third pixel both ways is enough: 90 x 160 = 14400 samples for the first size. Rows
        // are stepped by pitch, since a surface row may be longer than its pixels.
        for (int y = 0; y < s->h; y += 3)
            for (int x = 0; x < s->w; x += 3)
                colours.insert(*reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                                  y * s->pitch + x * 4));
        SDL_FreeSurface(s);
        EXPECT_GT(colours.size(), 100u);  // sprites, text and gradients, not one flat colour
    }
}

TEST_F(ScreenshotTest, BadArgumentsAreUsageErrors) {
    const std::string out = (dir / "x.png").string();
    const std::string bad[] = {
        "screenshot --scene demo",                                      // no --out
        "screenshot --out " + out,                                      // no --scene
        "screenshot --scene demo --size 0x10 --out " + out,             // an empty picture
        "screenshot --scene demo --size wide --out " + out,             // not a size
        "screenshot --scene demo --after -1 --out " + out,              // time runs forward
        "screenshot --scene demo --after soon --out " + out,            // not a number
        "screenshot --scene demo --level three --out " + out,           // not a number
        "screenshot --scene demo --colour red --out " + out,            // an unknown flag
        "screenshot --scene demo --safe-area 1,2,3 --out " + out,       // four bands
        "screenshot --scene demo --safe-area 1,2,3,-4 --out " + out,    // none negative
        "screenshot --scene demo --safe-area 1,2,3,9000 --out " + out,  // none past 8192
        "screenshot --out " + out + " --scene",                         // a flag without its value
        "--frobnicate",                                                 // the game's own flags too
        "--scene",
    };
    for (const std::string& args : bad) {
        SCOPED_TRACE(args);
        // Status 2 stands for wrong usage, apart from the 1 that an unknown scene gives.
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(Err().find("usage"), std::string::npos) << Err();
    }
    // All the command lines with --out name this same file, so one check after the loop covers
    // them.
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(ScreenshotTest, ASafeAreaMovesTheTopBarOutOfTheNotch) {
    // The pixel 40 rows down the middle: the board's water without a notch, the bar with one.
    auto pixelBelowTheTop = [&](const std::string& extra) -> uint32_t {
        fs::path png = dir / "game.png";
        // EXPECT_EQ, because the ASSERT macros return void and cannot be used in a lambda that
        // returns a value.
        EXPECT_EQ(Run("screenshot --scene game --level 1 --size 270x585 --out " + png.string() + " --data " +
                      HEXPOP_SOURCE_DATA_DIR + extra),
                  0)
            << Err();
        SDL_Surface* raw = IMG_Load(png.string().c_str());
        if (!raw) return 0;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        // Row 40, column 135, which is half of the 270 pixel width.
        const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + 40 * s->pitch + 135 * 4;
        // Packs the bytes 09 16 34 as 0x091634. Alpha is left out, so it plays no part in the
        // comparison.
        uint32_t rgb = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
        SDL_FreeSurface(s);
        return rgb;
    };
    const uint32_t bar = 0x091634;
    EXPECT_NE(pixelBelowTheTop(""), bar);
    // Both runs differ in nothing but the safe area, so the change of colour comes from it.
    EXPECT_EQ(pixelBelowTheTop(" --safe-area 40,20,0,0"), bar);
}

TEST_F(ScreenshotTest, UnknownSceneFailsWithItsName) {
    EXPECT_EQ(Run("screenshot --scene no_such_scene --out " + (dir / "x.png").string() + " --data " +
                  HEXPOP_SOURCE_DATA_DIR),
              1);
    EXPECT_NE(Err().find("no_such_scene"), std::string::npos) << Err();
}

}  // namespace
