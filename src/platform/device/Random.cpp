#include "platform/device/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

struct State {
    std::mt19937_64 engine;
    std::mt19937_64 looks;
    bool seeded = false;
    int looksScopes = 0;
};

// Far from the game's stream for any seed.
constexpr uint64_t kLooksSalt = 0x9e3779b97f4a7c15ULL;

State& S() {
    static State s;
    return s;
}

uint64_t Next() {
    State& s = S();
    if (!s.seeded) {
        std::random_device device;
        const uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
        s.engine.seed(seed);
        s.looks.seed(seed ^ kLooksSalt);
        s.seeded = true;
    }
    return s.looksScopes > 0 ? s.looks() : s.engine();
}

}  // namespace

void Random::Seed(uint64_t seed) {
    S().engine.seed(seed);
    S().looks.seed(seed ^ kLooksSalt);
    S().seeded = true;
}

Random::LooksScope::LooksScope() {
    ++S().looksScopes;
}

Random::LooksScope::~LooksScope() {
    --S().looksScopes;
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
