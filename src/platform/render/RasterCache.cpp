/*
 * Keeps finished pixels in files named by a 64-bit key and hands them back only when the header,
 * the file's length and the checksum all agree. The value from KeyFor goes to Load and Store
 * alike, together with the size asked for. Both work on one layout, a Header followed by rows
 * without padding, and both run Checksum over it. Load renews a file's modification time, and
 * Prune judges by that time which entries are old. With an empty folder path nothing is read,
 * written or removed.
 */
#include "platform/render/RasterCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {
namespace fs = std::filesystem;
namespace {

// Bump when what a raster looks like changes without the SVG or SDL_image changing (the
// rasteriser's settings, the sizes asked for), or when the file's layout does.
// 2: big sprites rasterised in bands (their edge pixels can differ from one whole raster).
constexpr uint32_t kFormatVersion = 2;
constexpr char kMagic[8] = {'h', 'x', 'r', 'a', 's', 't', 'e', 'r'};
constexpr int kMaxSide = 4096;
constexpr auto kUnusedFor = std::chrono::hours(24 * 30);
constexpr auto kStaleTemp = std::chrono::hours(1);

struct Header {
    char magic[8];
    uint32_t version;
    uint32_t format;  // SDL pixel format of the pixels, 4 bytes each, rows packed
    uint64_t key;
    int32_t askW, askH;  // the size asked of the rasteriser
    int32_t w, h;        // the size it gave
    uint64_t payload;
    uint64_t checksum;  // of the header with this field zero, then the pixels
};
// 8 + 4 + 4 + 8 + 4 × 4 + 8 + 8 = 56, so there is no padding. The struct is written and hashed as
// raw bytes, and a padding byte would carry an unset value into the checksum.
static_assert(sizeof(Header) == 56);

constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
// For a fixed v each step can be undone, and the multipliers are odd. Two inputs of one length
// that differ in a single eight-byte word therefore always end in different hashes.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v * kMul;
    h = (h << 31 | h >> 33) * 0xBF58476D1CE4E5B9ull;
    return h;
}
uint64_t Finish(uint64_t h) {
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}
// Eight bytes at a step: a start checks a few mebibytes of pixels.
uint64_t HashBytes(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; n >= 8; n -= 8, p += 8) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        h = Mix(h, v);
    }
    // The leftover count goes in ahead of the bytes, so trailing zeros still count: 01 02 gives
    // 0x020102, and 01 02 00 gives 0x03010200. With at most seven bytes left, the count never
    // shifts out of the 64 bits.
    uint64_t tail = n;
    for (size_t i = 0; i < n; ++i) tail = tail << 8 | p[i];
    return Mix(h, tail);
}

// The header comes by value, so zeroing the field leaves the caller's copy alone. Every other
// field must be filled in first, since all of them are hashed. Rows are taken by width and not by
// pitch, which keeps a surface's row padding out of the result.
uint64_t Checksum(Header header, const SDL_Surface* s) {
    header.checksum = 0;
    uint64_t h = HashBytes(0x6a09e667f3bcc908ull, &header, sizeof header);
    const auto* px = static_cast<const unsigned char*>(s->pixels);
    for (int y = 0; y < s->h; ++y) h = HashBytes(h, px + static_cast<ptrdiff_t>(y) * s->pitch, s->w * 4u);
    return Finish(h);
}

// read may give less than was asked for, so it goes on until n bytes are in. An interrupted call
// is repeated; the end of the file before n bytes counts as failure.
bool ReadAll(int fd, void* to, size_t n) {
    auto* p = static_cast<char*>(to);
    while (n > 0) {
        ssize_t got = ::read(fd, p, n);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        p += got;
        n -= static_cast<size_t>(got);
    }
    return true;
}

bool WriteAll(int fd, const void* from, size_t n) {
    const auto* p = static_cast<const char*>(from);
    while (n > 0) {
        ssize_t put = ::write(fd, p, n);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        p += put;
        n -= static_cast<size_t>(put);
    }
    return true;
}

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

RasterCache::RasterCache(fs::path folder) : folder_(std::move(folder)) {}

fs::path RasterCache::DefaultFolder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // A relative or empty value is passed over and HOME is tried instead.
    if (xdg && *xdg == '/') return fs::path(xdg) / "hexpop" / "rasters";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".cache" / "hexpop" / "rasters";
    return {};
}

// The linked SDL_image version goes in as one number (2.6.3 would be 0x020603), so a different
// rasteriser finds none of the old entries.
uint64_t RasterCache::KeyFor(std::string_view svg, int w, int h) {
    const SDL_version* v = IMG_Linked_Version();
    uint64_t k =
        Mix(0xA5A5'0000ull | kFormatVersion, (uint64_t{v->major} << 16) | (v->minor << 8) | v->patch);
    k = Mix(k, (static_cast<uint64_t>(static_cast<uint32_t>(w)) << 32) | static_cast<uint32_t>(h));
    return Finish(HashBytes(k, svg.data(), svg.size()));
}

fs::path RasterCache::PathFor(uint64_t key) const {
    return folder_ / fmt::format("{:016x}.raster", key);
}

SDL_Surface* RasterCache::Load(uint64_t key, int w, int h, std::string* problem) const {
    auto fail = [&](const char* why) -> SDL_Surface* {
        if (problem) *problem = why;
        return nullptr;
    };
    if (folder_.empty()) return nullptr;
    Fd f{::open(PathFor(key).c_str(), O_RDONLY | O_CLOEXEC)};
    // A plain miss leaves `problem` untouched, unlike the failures below.
    if (f.fd < 0) return nullptr;  // not made yet
    struct stat st {};
    Header head{};
    if (::fstat(f.fd, &st) != 0 || static_cast<size_t>(st.st_size) < sizeof head ||
        !ReadAll(f.fd, &head, sizeof head))
        return fail("shorter than its header");
    if (std::memcmp(head.magic, kMagic, sizeof kMagic) != 0 || head.version != kFormatVersion)
        return fail("not a raster of this version");
    if (head.key != key || head.askW != w || head.askH != h) return fail("another raster's");
    // The sides are checked before anything is allocated from them; at 4096 × 4096 the pixels come
    // to 64 MiB at most.
    if (head.w < 1 || head.h < 1 || head.w > kMaxSide || head.h > kMaxSide ||
        head.payload != uint64_t{4} * head.w * head.h || SDL_BYTESPERPIXEL(head.format) != 4)
        return fail("an impossible size or format");
    // A 64 × 64 raster must be exactly 56 + 16384 = 16440 bytes long.
    if (static_cast<uint64_t>(st.st_size) != sizeof head + head.payload) return fail("truncated or too long");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, head.w, head.h, 32, head.format);
    if (!s) return fail("no surface for it");
    bool read = true;
    auto* px = static_cast<char*>(s->pixels);
    for (int y = 0; y < head.h && read; ++y)
        read = ReadAll(f.fd, px + static_cast<ptrdiff_t>(y) * s->pitch, head.w * 4u);
    if (!read || Checksum(head, s) != head.checksum) {
        SDL_FreeSurface(s);
        return fail("its checksum does not match");
    }
    ::futimens(f.fd, nullptr);  // read: kept by Prune
    return s;
}

bool RasterCache::Store(uint64_t key, int w, int h, SDL_Surface* s, std::string* problem) {
    auto fail = [&](const std::string& why) {
        if (problem) *problem = why;
        return false;
    };
    if (folder_.empty()) return fail("no cache folder");
    if (!s || s->format->BytesPerPixel != 4 || s->w > kMaxSide || s->h > kMaxSide)
        return fail("not a 32-bit raster");
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return fail(fmt::format("cannot make {}: {}", folder_.string(), ec.message()));
    Header head{};
    std::memcpy(head.magic, kMagic, sizeof kMagic);
    head.version = kFormatVersion;
    head.format = s->format->format;
    head.key = key;
    head.askW = w;
    head.askH = h;
    head.w = s->w;
    head.h = s->h;
    head.payload = uint64_t{4} * s->w * s->h;
    if (SDL_LockSurface(s) != 0) return fail(SDL_GetError());
    head.checksum = Checksum(head, s);
    // Written aside and renamed into place: a reader sees a whole entry or none.
    fs::path final = PathFor(key);
    fs::path temp = final;
    // The process id and the counter keep two writers off the same name. The ending is .tmp, which
    // is how Prune recognises a leftover.
    temp += fmt::format(".{}-{}.tmp", ::getpid(), temps_++);
    // The inner block closes the file before the rename further down.
    bool ok = false;
    {
        Fd f{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
        if (f.fd >= 0) {
            ok = WriteAll(f.fd, &head, sizeof head);
            const auto* px = static_cast<const char*>(s->pixels);
            for (int y = 0; y < s->h && ok; ++y)
                ok = WriteAll(f.fd, px + static_cast<ptrdiff_t>(y) * s->pitch, s->w * 4u);
        }
        if (!ok) {
            std::string why = fmt::format("cannot write {}: {}", temp.string(), std::strerror(errno));
            SDL_UnlockSurface(s);
            fs::remove(temp, ec);
            return fail(why);
        }
    }
    SDL_UnlockSurface(s);
    fs::rename(temp, final, ec);
    if (ec) {
        fs::remove(temp, ec);
        return fail(fmt::format("cannot rename into {}: {}", final.string(), ec.message()));
    }
    return true;
}

void RasterCache::Prune(uint64_t maxBytes) {
    if (folder_.empty()) return;
    struct Item {
        fs::file_time_type time;
        uint64_t size;
        fs::path path;
    };
    std::vector<Item> items;
    std::error_code ec;
    auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        auto time = it->last_write_time(ec);
        if (ec) continue;
        if (p.extension() == ".tmp") {
            // A younger temporary file may belong to a Store still under way in another process.
            if (now - time > kStaleTemp) fs::remove(p, ec);
        } else if (p.extension() == ".raster") {
            uint64_t size = it->file_size(ec);
            if (!ec) items.push_back({time, size, p});
        }
        // The loop stops on a set ec, so one file's failure must not be left in it.
        ec.clear();
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.time > b.time; });
    uint64_t total = 0;
    for (const Item& i : items) {
        total += i.size;
        // Newest first, and removed sizes stay in the total. With a limit of 64, sizes 40, 30 and
        // 1 keep only the first: the total reaches 70 at the second, and everything older goes
        // too.
        if (total > maxBytes || now - i.time > kUnusedFor) fs::remove(i.path, ec);
    }
}

}  // namespace engine
