/*
 * Fills one table of SDL_mixer function pointers per process: on Linux by looking each name up in
 * the shared library, elsewhere from the linked functions. LoadAhead can run that work on its own
 * thread; Get waits for the thread, or loads on the spot if none was started, and then returns the
 * table or null.
 */
#include "platform/audio/MixerLibrary.h"

#include <mutex>
#include <string>
#include <thread>
#include <type_traits>

#ifdef __linux__
#include <dlfcn.h>
#endif

namespace engine {
namespace {

// The mutex guards only the thread handle. The other results are written inside the call_once, so
// whoever has passed it reads them finished.
struct Loader {
    std::mutex m;
    std::thread ahead;
    std::once_flag once;
    MixerLibrary lib;
    bool ok = false;
    std::string error;
    ~Loader() {
        // Destroying a std::thread that is still joinable ends the program.
        if (ahead.joinable()) ahead.join();
    }
};

Loader& L() {
    static Loader l;
    return l;
}

#define HEXPOP_MIXER_FUNCTIONS(X)                                                                    \
    X(Init)                                                                                          \
    X(Quit) X(OpenAudio) X(CloseAudio) X(QuerySpec) X(AllocateChannels) X(LoadWAV_RW) X(LoadMUS)     \
        X(FreeChunk) X(FreeMusic) X(PlayChannel) X(PlayMusic) X(HaltChannel) X(HaltMusic) X(Playing) \
            X(PlayingMusic) X(Volume) X(VolumeMusic)

void Load() {
    Loader& l = L();
    MixerLibrary& m = l.lib;
#ifdef __linux__
    constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";
    void* so = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!so) {
        const char* why = dlerror();
        l.error = why ? why : kSoname;
        return;
    }
    auto find = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(so, name));
        // Only the first missing name is reported, but a single one leaves ok false, so a partly
        // filled table is not handed out.
        if (!fn && l.error.empty()) l.error = std::string("no ") + name + " in " + kSoname;
    };
#define HEXPOP_FIND(f) find(m.f, "Mix_" #f);
#else
#define HEXPOP_FIND(f) m.f = &::Mix_##f;
#endif
    HEXPOP_MIXER_FUNCTIONS(HEXPOP_FIND)
#undef HEXPOP_FIND
    l.ok = l.error.empty();
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(const char** error) {
    Loader& l = L();
    {
        std::lock_guard lock(l.m);
        if (l.ahead.joinable()) l.ahead.join();
    }
    std::call_once(l.once, Load);
    if (error) *error = l.error.c_str();
    return l.ok ? &l.lib : nullptr;
}

void MixerLibrary::LoadAhead() {
    Loader& l = L();
    std::lock_guard lock(l.m);
    if (!l.ahead.joinable()) l.ahead = std::thread([&l] { std::call_once(l.once, Load); });
}

}  // namespace engine
