#include "platform/render/TextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/RasterCache.h"

namespace engine {
namespace {
constexpr int kMinRaster = 8;
constexpr int kMaxRaster = 4096;
constexpr uint64_t kKeepFrames = 300;  // about five seconds unused at 60 frames a second
uint64_t g_nextTextureId = 0;
// What the SVG rasteriser gives: bytes R, G, B, A.
constexpr uint32_t kRasterFormat = SDL_PIXELFORMAT_RGBA32;

SDL_Surface* RasteriseWhole(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    return s;
}

// Big sprites are rasterised in bands of rows, each from the same SVG with its canvas cut to
// the band (the first frame of a new player waits for the backdrop's raster; its bands go to
// several workers at once). A band's shapes come out of the parse shifted, so the rasteriser
// flattens their curves from other numbers and an edge pixel can differ by a few levels from
// one raster of the whole: within the rasteriser's own flattening tolerance. Every raster of
// such a sprite is made in the same bands, in turn or on workers, cold or kept.
constexpr int kBandMinPixels = 48 * 1024;
constexpr int kBandMinRows = 128;
constexpr int kMostBands = 4;

// The picture's size as the rasteriser works it out: the canvas's proportions kept inside the
// size asked for, rounded up, in floats.
void RasterExtent(float svgW, float svgH, int w, int h, int& tw, int& th) {
    float scale = std::min(static_cast<float>(w) / svgW, static_cast<float>(h) / svgH);
    tw = static_cast<int>(std::ceil(svgW * scale));
    th = static_cast<int>(std::ceil(svgH * scale));
}

struct SvgAttribute {
    std::string name, value;
};

// The root tag's attributes and where the tag ends; false if it is not plainly written.
bool RootAttributes(const std::string& svg, size_t& open, size_t& close, std::vector<SvgAttribute>& out) {
    open = svg.find("<svg");
    if (open == std::string::npos) return false;
    size_t i = open + 4;
    for (;;) {
        while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
        if (i >= svg.size()) return false;
        if (svg[i] == '>') break;
        size_t eq = svg.find('=', i);
        if (eq == std::string::npos || eq + 1 >= svg.size()) return false;
        std::string name = svg.substr(i, eq - i);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
        char quote = svg[eq + 1];
        if (quote != '"' && quote != '\'') return false;
        size_t end = svg.find(quote, eq + 2);
        if (end == std::string::npos) return false;
        out.push_back({std::move(name), svg.substr(eq + 2, end - eq - 2)});
        i = end + 1;
    }
    close = i;
    return true;
}

// How many bands a raster of tw × th is made in: 1 for most sprites, and for an SVG whose canvas
// is not the plain kind (whole-number width and height, a view box of that size if any, no
// aspect setting).
int BandsFor(const std::string& svg, float svgW, float svgH, int tw, int th) {
    if (tw * th < kBandMinPixels || th < 2 * kBandMinRows) return 1;
    if (svgW != std::floor(svgW) || svgH != std::floor(svgH)) return 1;
    size_t open = 0, close = 0;
    std::vector<SvgAttribute> attributes;
    if (!RootAttributes(svg, open, close, attributes)) return 1;
    for (const SvgAttribute& a : attributes) {
        if (a.name == "preserveAspectRatio" || a.name == "x" || a.name == "y") return 1;
        if (a.name == "viewBox") {
            std::string v = a.value;
            std::replace(v.begin(), v.end(), ',', ' ');
            float box[4];
            if (std::sscanf(v.c_str(), "%f %f %f %f", &box[0], &box[1], &box[2], &box[3]) != 4) return 1;
            if (box[2] != svgW || box[3] != svgH) return 1;
        }
    }
    return std::clamp(th / kBandMinRows, 1, kMostBands);
}

// The SVG with its canvas cut to rows [r0, r1) of a raster at `scale`, and a row taller, so that
// it is never a row short.
std::string BandSvg(const std::string& svg, float scale, int r0, int r1) {
    size_t open = 0, close = 0;
    std::vector<SvgAttribute> attributes;
    if (!RootAttributes(svg, open, close, attributes)) return {};
    std::string width, minX = "0";
    double minY = 0;
    std::string tag = "<svg";
    for (const SvgAttribute& a : attributes) {
        if (a.name == "width") width = a.value;
        if (a.name == "viewBox") {
            std::string v = a.value;
            std::replace(v.begin(), v.end(), ',', ' ');
            char x[64] = {};
            if (std::sscanf(v.c_str(), "%63s %lf", x, &minY) != 2) return {};
            minX = x;
        }
        if (a.name == "width" || a.name == "height" || a.name == "viewBox") continue;
        tag += fmt::format(" {}=\"{}\"", a.name, a.value);
    }
    const double height = (r1 - r0 + 1) / static_cast<double>(scale);
    tag += fmt::format(" width=\"{}\" height=\"{:.9g}\" viewBox=\"{} {:.9g} {} {:.9g}\">", width, height,
                       minX, minY + r0 / static_cast<double>(scale), width, height);
    return svg.substr(0, open) + tag + svg.substr(close + 1);
}

// Band `band` of `bands` of the raster at w × h, copied into its rows of `into` (RGBA32).
bool RasteriseBand(const std::string& svg, float svgW, float svgH, int w, int h, int bands, int band,
                   SDL_Surface* into, std::string& error) {
    const float sx = static_cast<float>(w) / svgW, sy = static_cast<float>(h) / svgH;
    const int r0 = band * into->h / bands, r1 = (band + 1) * into->h / bands;
    std::string cut = BandSvg(svg, std::min(sx, sy), r0, r1);
    // Fitted to its width, a band asked for at that width and any height has the whole's scale
    // to the bit; fitted to its height, it is asked for at its own height, whose scale comes out
    // within a rounding of the whole's.
    SDL_Surface* s = nullptr;
    if (!cut.empty())
        s = sx <= sy ? RasteriseWhole(cut, w, kMaxRaster * 4)
                     : RasteriseWhole(cut, kMaxRaster * 4, r1 - r0 + 1);
    bool ok = s && s->w == into->w && s->h >= r1 - r0 && s->format->format == into->format->format;
    if (ok) {
        for (int y = r0; y < r1; ++y)
            std::memcpy(static_cast<uint8_t*>(into->pixels) + static_cast<ptrdiff_t>(y) * into->pitch,
                        static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y - r0) * s->pitch,
                        static_cast<size_t>(into->w) * 4);
    } else {
        error = s ? fmt::format("band {} came out {}x{}", band, s->w, s->h) : SDL_GetError();
    }
    if (s) SDL_FreeSurface(s);
    return ok;
}

SDL_Surface* NewRaster(int tw, int th) {
    return SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, kRasterFormat);
}

// The sprite's raster at w × h, in bands when it is big (see above), on the caller's thread.
SDL_Surface* RasteriseSvg(const std::string& svg, float svgW, float svgH, int w, int h) {
    int tw = 0, th = 0;
    if (svgW > 0 && svgH > 0) RasterExtent(svgW, svgH, w, h, tw, th);
    const int bands = svgW > 0 && svgH > 0 ? BandsFor(svg, svgW, svgH, tw, th) : 1;
    if (bands == 1) return RasteriseWhole(svg, w, h);
    SDL_Surface* s = NewRaster(tw, th);
    std::string error;
    for (int b = 0; s && b < bands; ++b) {
        if (!RasteriseBand(svg, svgW, svgH, w, h, bands, b, s, error)) {
            SDL_FreeSurface(s);
            return RasteriseWhole(svg, w, h);
        }
    }
    return s;
}

// Small 32-bit pictures only: the plain colours are a few pixels, and looking costs nothing then.
constexpr int kMaxPlainPixels = 1024;
void NotePlain(TextureCache::Texture& t, SDL_Surface* surface) {
    if (surface->format->BytesPerPixel != 4 || surface->w * surface->h > kMaxPlainPixels) return;
    if (SDL_LockSurface(surface) != 0) return;
    const auto* row0 = static_cast<const uint8_t*>(surface->pixels);
    Uint32 first = 0;
    std::memcpy(&first, row0, 4);
    bool plain = true;
    for (int y = 0; y < surface->h && plain; ++y) {
        const uint8_t* row = row0 + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w && plain; ++x) plain = std::memcmp(row + x * 4, &first, 4) == 0;
    }
    SDL_UnlockSurface(surface);
    if (!plain) return;
    t.plain = true;
    SDL_GetRGBA(first, surface->format, &t.plainColor[0], &t.plainColor[1], &t.plainColor[2],
                &t.plainColor[3]);
}
}  // namespace

struct TextureCache::Raster {
    std::string key;
    std::string name;
    std::string svg;  // a copy: the sprite may be replaced before the frame is drawn
    float svgW = 0, svgH = 0;
    int w = 0, h = 0;
    int bands = 1;                        // made in bands: each one a job of its own
    std::atomic<bool> bandFailed{false};  // then it is made whole, in turn
    SDL_Surface* surface = nullptr;
    std::string error;
    const RasterCache* disk = nullptr;  // looked in first
    uint64_t diskKey = 0;
    bool readBack = false;    // the surface came from the disk cache
    std::string diskProblem;  // a kept file there that could not be used
};

// A few threads that rasterise SVGs; started as the work comes, stopped with the cache.
class TextureCache::Workers {
public:
    explicit Workers(int most) : most_(most) {}
    ~Workers() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }
    void Add(Raster* r, int band = -1) {
        {
            std::lock_guard lock(m_);
            // Biggest first: the first frame waits for the slowest raster. A band goes before
            // sprites of its size that have not started, so a started sprite finishes first.
            const Job job{r, band};
            const int size = r->w * r->h;
            auto at = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) {
                const int other = j.r->w * j.r->h;
                return other < size || (other == size && band >= 0 && j.band < 0);
            });
            queue_.insert(at, job);
            if (static_cast<int>(threads_.size()) < most_ &&
                threads_.size() < queue_.size() + static_cast<size_t>(running_))
                threads_.emplace_back([this] { Loop(); });
        }
        wake_.notify_one();
        idle_.notify_all();  // the waiting caller takes a band too
    }
    // Until every raster added has been made; the caller takes its share of what is left.
    void Wait() {
        std::unique_lock lock(m_);
        for (;;) {
            while (!queue_.empty()) {
                Job j = queue_.front();
                queue_.pop_front();
                ++running_;
                lock.unlock();
                Run(j);
                lock.lock();
                --running_;
            }
            // A raster under way may still add its bands.
            idle_.wait(lock, [this] { return running_ == 0 || !queue_.empty(); });
            if (queue_.empty()) return;
        }
    }

private:
    static void Band(Raster& r, int band) {
        std::string error;
        if (!RasteriseBand(r.svg, r.svgW, r.svgH, r.w, r.h, r.bands, band, r.surface, error) &&
            !r.bandFailed.exchange(true))
            r.error = error;
    }
    struct Job {
        Raster* r;
        int band;  // -1: the whole raster, or its first band once the disk has not got it
    };
    void Run(Job j) {
        Raster& r = *j.r;
        if (j.band >= 0) {
            Band(r, j.band);
            return;
        }
        if (r.disk) {
            r.diskKey = RasterCache::KeyFor(r.svg, r.w, r.h);
            r.surface = r.disk->Load(r.diskKey, r.w, r.h, &r.diskProblem);
            r.readBack = r.surface != nullptr;
            if (r.readBack) return;
        }
        int tw = 0, th = 0;
        RasterExtent(r.svgW, r.svgH, r.w, r.h, tw, th);
        r.bands = BandsFor(r.svg, r.svgW, r.svgH, tw, th);
        if (r.bands > 1 && (r.surface = NewRaster(tw, th))) {
            for (int b = 1; b < r.bands; ++b) Add(&r, b);
            Band(r, 0);
            return;
        }
        r.surface = RasteriseWhole(r.svg, r.w, r.h);
        if (!r.surface) r.error = SDL_GetError();  // SDL keeps the last error per thread
    }
    void Loop() {
        std::unique_lock lock(m_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            Job j = queue_.front();
            queue_.pop_front();
            ++running_;
            lock.unlock();
            Run(j);
            lock.lock();
            if (--running_ == 0) idle_.notify_all();
        }
    }

    int most_;
    std::mutex m_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    int running_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

// Writes kept rasters into the disk cache on a thread of its own, then keeps the folder bounded.
class TextureCache::DiskWriter {
public:
    explicit DiskWriter(RasterCache& disk) : disk_(disk), thread_([this] { Loop(); }) {}
    ~DiskWriter() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();  // what was handed over is written first
    }
    void Add(std::vector<Keep> batch) {
        {
            std::lock_guard lock(m_);
            for (Keep& k : batch) queue_.push_back(k);
        }
        wake_.notify_one();
    }
    void Wait() {
        std::unique_lock lock(m_);
        done_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }
    // The first write that failed since the last call, to be told once on the main thread.
    std::string TakeProblem() {
        std::lock_guard lock(m_);
        return std::exchange(problem_, {});
    }

private:
    void Loop() {
        std::unique_lock lock(m_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) return;
            busy_ = true;
            bool failed = false;
            while (!queue_.empty()) {
                Keep k = queue_.front();
                queue_.pop_front();
                lock.unlock();
                std::string why;
                if (!failed && !disk_.Store(k.key, k.w, k.h, k.surface, &why)) failed = true;
                SDL_FreeSurface(k.surface);
                lock.lock();
                if (failed && problem_.empty() && !why.empty()) problem_ = why;
            }
            lock.unlock();
            if (!failed) disk_.Prune();
            lock.lock();
            busy_ = false;
            done_.notify_all();
        }
    }

    RasterCache& disk_;
    std::mutex m_;
    std::condition_variable wake_, done_;
    std::deque<Keep> queue_;
    bool busy_ = false;
    bool stop_ = false;
    std::string problem_;
    std::thread thread_;
};

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() {
    Clear();
    workers_.reset();
    SetDiskCache({});
}

void TextureCache::SetDiskCache(const std::filesystem::path& folder) {
    FinishRasters();
    FinishDiskWrites();
    for (Keep& k : toKeep_) SDL_FreeSurface(k.surface);
    toKeep_.clear();
    writer_.reset();
    disk_.reset();
    diskProblemTold_ = false;
    if (!folder.empty()) disk_ = std::make_unique<RasterCache>(folder);
}

void TextureCache::HandOverKept() {
    if (!toKeep_.empty() && disk_) {
        if (!writer_) writer_ = std::make_unique<DiskWriter>(*disk_);
        writer_->Add(std::move(toKeep_));
        toKeep_.clear();
    }
    if (!writer_) return;
    if (std::string why = writer_->TakeProblem(); !why.empty() && !diskProblemTold_) {
        diskProblemTold_ = true;  // once a folder: the next frames' rasters would say it again
        Log::Debug("sprites are not kept between runs: {}", why);
    }
}

void TextureCache::FinishDiskWrites() {
    HandOverKept();
    if (!writer_) return;
    writer_->Wait();
    HandOverKept();
}

void TextureCache::SetRenderer(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    Clear();
    renderer_ = renderer;
    // The format SDL_CreateTextureFromSurface picks for a raster: a texture made ahead in it
    // and given the raster's pixels later is the same texture.
    textureFormat_ = 0;
    if (SDL_Surface* probe =
            renderer_ ? SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, kRasterFormat) : nullptr) {
        if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, probe)) {
            SDL_QueryTexture(t, &textureFormat_, nullptr, nullptr, nullptr);
            SDL_DestroyTexture(t);
        }
        SDL_FreeSurface(probe);
    }
}

void TextureCache::SetRasterThreads(int threads) {
    FinishRasters();
    rasterThreads_ = std::max(0, threads);
    workers_.reset();
    if (rasterThreads_ > 0) workers_ = std::make_unique<Workers>(rasterThreads_);
}

const TextureCache::Texture* TextureCache::StartRaster(const std::string& key, const Sprite& sprite, int w,
                                                       int h) {
    // The rasteriser keeps the canvas's proportions inside the size asked for and rounds up,
    // in floats: its picture's size, worked out as it does.
    int tw = 0, th = 0;
    RasterExtent(sprite.svgWidth, sprite.svgHeight, w, h, tw, th);
    // A picture small enough to be a plain colour is looked at as it is made (and costs little).
    if (tw * th <= kMaxPlainPixels) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC, tw, th);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    ++stats_.svgRasterisations;
    ++stats_.svgRasterisedOnWorkers;
    ++stats_.texturesMade;
    Entry& e = entries_[key];
    e.texture = {t, tw, th, ++g_nextTextureId};
    auto r = std::make_unique<Raster>();
    r->key = key;
    r->name = sprite.name;
    r->svg = sprite.svg;
    r->svgW = sprite.svgWidth;
    r->svgH = sprite.svgHeight;
    r->w = w;
    r->h = h;
    r->disk = disk_.get();
    workers_->Add(r.get());
    rasters_.push_back(std::move(r));
    return Touch(e);
}

void TextureCache::FinishRasters() {
    if (rasters_.empty()) return;
    workers_->Wait();
    for (auto& r : rasters_) {
        auto it = entries_.find(r->key);
        if (!r->diskProblem.empty())
            Log::Debug("sprite {}: the raster kept at {}x{} is {}: made again", r->name, r->w, r->h,
                       r->diskProblem);
        if (r->readBack) ++stats_.svgReadBack;
        if (r->bandFailed) {
            Log::Debug("sprite {}: {}; rasterised whole", r->name, r->error);
            SDL_FreeSurface(r->surface);
            r->surface = RasteriseWhole(r->svg, r->w, r->h);
            if (!r->surface) r->error = SDL_GetError();
        }
        if (!r->surface) {
            Log::Warning("sprite {}: rasterising at {}x{} failed: {}", r->name, r->w, r->h, r->error);
            if (it != entries_.end()) it->second.failed = true;
            continue;
        }
        SDL_Surface* s = r->surface;
        // A new raster is kept as the rasteriser gave it, to be written once the frame is drawn.
        bool keep = disk_ && !r->readBack;
        if (keep) toKeep_.push_back({r->diskKey, r->w, r->h, r->surface});
        if (s->format->format != textureFormat_) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, textureFormat_, 0);
            if (!keep) SDL_FreeSurface(s);
            s = converted;
            keep = false;
        }
        if (s && it != entries_.end()) {
            Texture& t = it->second.texture;
            if (s->w == t.width && s->h == t.height) {
                SDL_UpdateTexture(t.texture, nullptr, s->pixels, s->pitch);
            } else {
                // Another rasteriser rounds otherwise: this frame drew the sprite a pixel off, so
                // it is drawn again right, and rasters are made in turn from here on.
                Log::Warning(
                    "sprite {}: rastered at {}x{}, not the {}x{} expected; no more rasters on worker threads",
                    r->name, s->w, s->h, t.width, t.height);
                sizesOff_ = true;
                retired_.push_back({t.texture, frame_});  // this frame and the one on screen draw it
                if (SDL_Texture* right = SDL_CreateTextureFromSurface(renderer_, s)) {
                    SDL_SetTextureBlendMode(right, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(right, SDL_ScaleModeLinear);
                    t = {right, s->w, s->h, ++g_nextTextureId};
                    NotePlain(t, s);
                } else {
                    entries_.erase(it);
                    sized_.clear();
                }
            }
        }
        if (s && !keep) SDL_FreeSurface(s);
    }
    rasters_.clear();
}

SDL_Surface* TextureCache::Rasterise(const Sprite& sprite, int w, int h) {
    return RasteriseSvg(sprite.svg, sprite.svgWidth, sprite.svgHeight, w, h);
}

int TextureCache::RasterSize(float pixels) {
    if (!(pixels > kMinRaster)) return kMinRaster;
    // Big sprites (backgrounds, panels) seldom change size: drawn pixel for pixel they are cheaper.
    if (pixels >= 384) return std::min(static_cast<int>(std::ceil(pixels - 0.01f)), kMaxRaster);
    // Steps of a quarter octave: at most 19% more pixels than needed.
    float steps = std::ceil(4.f * std::log2(pixels / kMinRaster) - 1e-4f);
    int size = static_cast<int>(std::lround(kMinRaster * std::exp2(steps / 4.f)));
    if (size < pixels) size = static_cast<int>(std::ceil(pixels));
    return std::min(size, kMaxRaster);
}

const TextureCache::Texture* TextureCache::Touch(Entry& e) {
    e.lastUsed = frame_;
    return &e.texture;
}

const TextureCache::Texture* TextureCache::Make(const std::string& key, SDL_Surface* surface) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!t) {
        Log::Warning("texture {}: {}", key, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    ++stats_.texturesMade;
    Entry& e = entries_[key];
    if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
    e.texture = {t, surface->w, surface->h, ++g_nextTextureId};
    NotePlain(e.texture, surface);
    return Touch(e);
}

const TextureCache::Texture* TextureCache::ForSprite(const Sprite& sprite, float pixels) {
    if (!renderer_ || sprite.width <= 0 || sprite.height <= 0) return nullptr;
    if (sprite.source == Sprite::Source::Pixels) {
        std::string key = fmt::format("p{}", sprite.uid);
        if (auto it = entries_.find(key); it != entries_.end()) return Touch(it->second);
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(sprite.pixels.data()), sprite.width,
                                               sprite.height, 32, sprite.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!s) return nullptr;
        const Texture* t = Make(key, s);
        SDL_FreeSurface(s);
        return t;
    }
    int longest = RasterSize(pixels);
    float scale = static_cast<float>(longest) / std::max(sprite.width, sprite.height);
    int w = std::max(1, static_cast<int>(std::lround(sprite.width * scale)));
    int h = std::max(1, static_cast<int>(std::lround(sprite.height * scale)));
    // Found by number first: formatting the key cost more than the rest of a board ball's call.
    const SizedKey sized{sprite.uid, w, h};
    if (auto q = sized_.find(sized); q != sized_.end())
        return q->second->failed ? nullptr : Touch(*q->second);
    std::string key = fmt::format("s{}:{}x{}", sprite.uid, w, h);
    if (auto it = entries_.find(key); it != entries_.end()) {
        sized_.emplace(sized, &it->second);
        return it->second.failed ? nullptr : Touch(it->second);
    }
    if (workers_ && textureFormat_ != 0 && !sizesOff_ && sprite.svgWidth > 0 && sprite.svgHeight > 0) {
        if (const Texture* t = StartRaster(key, sprite, w, h)) return t;
    }
    // Small ones too are kept: rasterising them is cheap, parsing their SVG is not.
    uint64_t diskKey = disk_ ? RasterCache::KeyFor(sprite.svg, w, h) : 0;
    std::string problem;
    SDL_Surface* s = disk_ ? disk_->Load(diskKey, w, h, &problem) : nullptr;
    if (!problem.empty())
        Log::Debug("sprite {}: the raster kept at {}x{} is {}: made again", sprite.name, w, h, problem);
    bool readBack = s != nullptr;
    if (!s) s = RasteriseSvg(sprite.svg, sprite.svgWidth, sprite.svgHeight, w, h);
    if (!s) {
        Log::Warning("sprite {}: rasterising at {}x{} failed: {}", sprite.name, w, h, SDL_GetError());
        return nullptr;
    }
    ++stats_.svgRasterisations;
    if (readBack) ++stats_.svgReadBack;
    const Texture* t = Make(key, s);
    if (disk_ && !readBack)
        toKeep_.push_back({diskKey, w, h, s});
    else
        SDL_FreeSurface(s);
    return t;
}

const TextureCache::Texture* TextureCache::Find(const std::string& key) {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : Touch(it->second);
}

const TextureCache::Texture* TextureCache::Insert(const std::string& key, SDL_Surface* surface, Kind kind) {
    if (!renderer_ || !surface) return nullptr;
    if (kind == Kind::Text) ++stats_.textRenders;
    return Make(key, surface);
}

void TextureCache::EndFrame() {
    FinishRasters();
    HandOverKept();
    ++frame_;
    std::erase_if(retired_, [&](const Retired& r) {
        if (frame_ - r.frame < 2) return false;
        SDL_DestroyTexture(r.texture);
        return true;
    });
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture.texture);
            it = entries_.erase(it);
            sized_.clear();
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear() {
    FinishRasters();
    for (const Retired& r : retired_) SDL_DestroyTexture(r.texture);
    retired_.clear();
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture.texture);
    entries_.clear();
    sized_.clear();
}

}  // namespace engine
