#include "engine/core/random.h"

#include <mutex>
#include <random>

namespace engine {

// SplitMix64: every seed is a good one, small and neighbouring seeds included.
std::uint32_t Random::bits() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int Random::between(int low, int high) {
    if (high < low) std::swap(low, high);
    const std::uint64_t choices = std::int64_t{high} - low + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(bits() * choices >> 32));
}

float Random::real(float low, float high) {
    constexpr float kStep = 1.0f / (1 << 24);
    return low + (high - low) * (static_cast<float>(bits() >> 8) * kStep);
}

std::uint64_t uniqueMark() {
    static std::mutex drawing;
    static std::mt19937_64 marks = [] {
        std::random_device device;
        return std::mt19937_64(std::uint64_t{device()} << 32 | device());
    }();
    const std::lock_guard held(drawing);
    return marks();
}

namespace {

Random fromSystem() {
    std::random_device device;
    return Random(std::uint64_t{device()} << 32 | device());
}

// The seed of looks is the seed of play run through the mixer once more, so that no seed of play is near it.
std::uint64_t looksSeed(std::uint64_t seed) {
    Random mixer(seed ^ 0x6c6f6f6b73ull);
    const std::uint64_t high = mixer.bits();
    return high << 32 | mixer.bits();
}

}  // namespace

Random& randomSource() {
    static Random source = fromSystem();
    return source;
}

Random& looksSource() {
    static Random source = fromSystem();
    return source;
}

void seedRandom(std::uint64_t seed) {
    randomSource() = Random(seed);
    looksSource() = Random(looksSeed(seed));
}

}  // namespace engine
