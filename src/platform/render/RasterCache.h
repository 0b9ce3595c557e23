#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

// Rasterised sprites kept on disk between runs, so a start reads its sprites back instead of
// rasterising them again. An entry is keyed by the SVG's bytes, the size asked for and the
// rasteriser (its version and this file format's); it carries its size and a checksum, and
// anything that does not match (truncated, corrupt, another build's) is not used and gets
// written again. Load may be called from several threads at once; Store and Prune from one.
class RasterCache {
public:
    explicit RasterCache(std::filesystem::path folder);

    // $XDG_CACHE_HOME/hexpop/rasters, or ~/.cache/hexpop/rasters; empty without either.
    static std::filesystem::path DefaultFolder();
    const std::filesystem::path& folder() const { return folder_; }

    static uint64_t KeyFor(std::string_view svg, int w, int h);
    // The raster stored under the key, asked for at w × h, or nullptr. `problem` says why a
    // file that was there could not be used (empty when there was none).
    SDL_Surface* Load(uint64_t key, int w, int h, std::string* problem = nullptr) const;
    // False, with the reason, when the folder or the file cannot be written.
    bool Store(uint64_t key, int w, int h, SDL_Surface* surface, std::string* problem = nullptr);
    // Keeps the folder bounded: entries not read for a month go, then the least recently read
    // ones past the size limit, and temporary files a crashed run left.
    void Prune(uint64_t maxBytes = kMaxBytes);

    static constexpr uint64_t kMaxBytes = 64ull << 20;

private:
    std::filesystem::path PathFor(uint64_t key) const;
    std::filesystem::path folder_;
    std::atomic<uint64_t> temps_{0};
};

}  // namespace engine
