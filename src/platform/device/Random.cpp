#include "platform/device/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

enum Stream { kGame = 0, kLooks = 1, kCreatures = 2, kStreams = 3 };

struct State {
    std::mt19937_64 streams[kStreams];
    bool seeded = false;
    int current = kGame;
};

// Far from the game's stream and from each other for any seed.
constexpr uint64_t kSalts[kStreams] = {0, 0x9e3779b97f4a7c15ULL, 0xc2b2ae3d27d4eb4fULL};

void SeedAll(State& s, uint64_t seed) {
    for (int i = 0; i < kStreams; ++i) s.streams[i].seed(seed ^ kSalts[i]);
    s.seeded = true;
}

State& S() {
    static State s;
    return s;
}

uint64_t Next() {
    State& s = S();
    if (!s.seeded) {
        std::random_device device;
        SeedAll(s, (static_cast<uint64_t>(device()) << 32) ^ device());
    }
    return s.streams[s.current]();
}

}  // namespace

void Random::Seed(uint64_t seed) {
    SeedAll(S(), seed);
}

Random::LooksScope::LooksScope() : previous_(S().current) {
    S().current = kLooks;
}

Random::LooksScope::~LooksScope() {
    S().current = previous_;
}

Random::CreaturesScope::CreaturesScope() : previous_(S().current) {
    S().current = kCreatures;
}

Random::CreaturesScope::~CreaturesScope() {
    S().current = previous_;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Reject the few lowest values that would make some results one draw more likely.
    const uint64_t threshold = (0 - span) % span;
    uint64_t bits = Next();
    while (bits < threshold) bits = Next();
    return static_cast<int>(minInclusive + static_cast<int64_t>(bits % span));
}

float Random::Range(float min, float max) {
    const float value = min + (max - min) * Value();
    // Rounding in the line above can step just past an end.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
    constexpr float kMax = 16777215.0f;
    return static_cast<float>(Next() >> 40) / kMax;
}

}  // namespace engine
