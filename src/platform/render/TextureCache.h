#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class RasterCache;

// Textures made for one drawing target: sprites rasterised at the sizes the screen needs, and
// rendered text. Entries not used for a few seconds are dropped, and the whole cache when the
// target changes or is resized.
class TextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // Unique for every texture made, so a frame can be compared with the last one.
        uint64_t id = 0;
        // One colour all over (a plain colour's few pixels): drawn as a filled rectangle, which
        // the software renderer does without scaling a copy of the texture first.
        bool plain = false;
        uint8_t plainColor[4]{};  // RGBA
    };
    enum class Kind { Sprite, Text };
    struct Stats {
        uint64_t svgRasterisations = 0;
        uint64_t svgRasterisedOnWorkers = 0;  // of those
        uint64_t svgReadBack = 0;             // of those, read from the disk cache instead
        uint64_t textRenders = 0;
        uint64_t texturesMade = 0;
    };

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    void SetRenderer(SDL_Renderer* renderer);
    // SVGs rasterised on up to `threads` worker threads (0: on the caller's). A sprite asked
    // for in a frame gets its texture at once, of its final size and id, and its pixels before
    // the frame is drawn (FinishRasters): the picture is the same, and a first frame that needs
    // forty sprites waits for the slowest rather than for all of them in turn.
    void SetRasterThreads(int threads);
    // Waits for the rasters under way and puts their pixels into their textures.
    void FinishRasters();
    // SVG rasters are first looked for in this folder (a RasterCache), and the ones made anew
    // are written there once their frame is drawn, off the frame loop.
    // Empty: none. Changing it first finishes the writes under way.
    void SetDiskCache(const std::filesystem::path& folder);
    // Waits until the rasters handed over to be kept are written (tests, and closing).
    void FinishDiskWrites();

    // The sprite as a texture. An SVG is rasterised so that its longer side covers at least
    // `pixels`, rounded up to one of a few fixed sizes so that animated scales reuse textures
    // (from 384 pixels up, at the exact size: big sprites seldom change size).
    const Texture* ForSprite(const Sprite& sprite, float pixels);
    // The raster size ForSprite uses for an SVG whose longer side must cover `pixels`.
    static int RasterSize(float pixels);
    // An SVG sprite's raster at w × h as ForSprite makes it (a big one in bands of rows), on the
    // caller's thread; the caller frees it. nullptr if it cannot be rasterised.
    static SDL_Surface* Rasterise(const Sprite& sprite, int w, int h);

    // Keyed textures made by their users (text). Insert takes ownership of nothing: the surface
    // stays the caller's.
    const Texture* Find(const std::string& key);
    const Texture* Insert(const std::string& key, SDL_Surface* surface, Kind kind);

    // Called once a frame has been drawn: drops what has not been used for a while.
    void EndFrame();
    void Clear();
    size_t size() const { return entries_.size(); }
    const Stats& stats() const { return stats_; }

private:
    struct Entry {
        Texture texture;
        uint64_t lastUsed = 0;
        bool failed = false;  // its raster failed: drawn as nothing, as a failed raster is
    };
    struct Raster;
    class Workers;
    class DiskWriter;
    const Texture* Touch(Entry& e);
    void HandOverKept();
    const Texture* Make(const std::string& key, SDL_Surface* surface);
    const Texture* StartRaster(const std::string& key, const Sprite& sprite, int w, int h);

    SDL_Renderer* renderer_ = nullptr;
    int rasterThreads_ = 0;
    uint32_t textureFormat_ = 0;  // what the renderer makes of a raster's pixels
    bool sizesOff_ = false;       // a raster came out of another size than worked out
    std::unique_ptr<Workers> workers_;
    std::unique_ptr<RasterCache> disk_;
    std::unique_ptr<DiskWriter> writer_;
    bool diskProblemTold_ = false;
    struct Keep {
        uint64_t key;
        int w, h;
        SDL_Surface* surface;  // the rasteriser's own, owned until written
    };
    std::vector<Keep> toKeep_;                      // made this frame, written once it is drawn
    std::vector<std::unique_ptr<Raster>> rasters_;  // under way, in the order asked for
    struct Retired {
        SDL_Texture* texture;
        uint64_t frame;
    };
    std::vector<Retired> retired_;  // replaced, kept until no frame kept for redrawing draws them
    std::unordered_map<std::string, Entry> entries_;
    // A sprite's entries by its id and raster size, as ForSprite finds them; emptied whenever an
    // entry goes.
    struct SizedKey {
        uint64_t uid;
        int w, h;
        bool operator==(const SizedKey&) const = default;
    };
    struct SizedHash {
        size_t operator()(const SizedKey& k) const {
            return std::hash<uint64_t>{}(k.uid * 0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(k.w) << 20) ^
                                         static_cast<uint64_t>(k.h));
        }
    };
    std::unordered_map<SizedKey, Entry*, SizedHash> sized_;
    uint64_t frame_ = 0;
    Stats stats_;
};

}  // namespace engine
