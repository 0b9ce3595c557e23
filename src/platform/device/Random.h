#pragma once
// The one process-wide random source. Seeded, it gives the same sequence on every platform
// and standard library: raw bits come from mt19937_64 (fully specified by the standard) and
// the mapping to ranges is done here rather than by std::uniform_*_distribution.
// Unseeded, it seeds itself from std::random_device on first use.
#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);

    // [minInclusive, maxExclusive), uniform without modulo bias; min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends reachable.
    static float Range(float min, float max);
    // [0, 1], both ends reachable.
    static float Value();

    // While one is alive, every draw above comes from a second stream kept for looks, so that
    // showing more or fewer effects never shifts the draws the game's rules make. Seed seeds
    // every stream.
    class LooksScope {
    public:
        LooksScope();
        ~LooksScope();
        LooksScope(const LooksScope&) = delete;
        LooksScope& operator=(const LooksScope&) = delete;

    private:
        int previous_;
    };

    // The same for the creatures (bugs, baby pandas, freed characters, butterflies): a third
    // stream, so that how many creatures walk about shifts neither the game's draws nor the
    // effects' looks. The innermost scope alive chooses the stream.
    class CreaturesScope {
    public:
        CreaturesScope();
        ~CreaturesScope();
        CreaturesScope(const CreaturesScope&) = delete;
        CreaturesScope& operator=(const CreaturesScope&) = delete;

    private:
        int previous_;
    };
};

}  // namespace engine
