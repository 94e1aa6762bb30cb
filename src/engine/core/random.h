// The one source of randomness. A seed gives the same sequence on every machine and with every standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint32_t bits();
    // Both ends are included, in either order.
    int between(int low, int high);
    // From `low` up to, but not including, `high`.
    float real(float low, float high);

private:
    std::uint64_t state_;
};

// A mark that no other game makes, such as one that tells this game's write from another's: drawn from the system
// and never from a seed, since two games may play the same one. Any thread; each use keeps as many of its bits as
// its format holds.
std::uint64_t uniqueMark();

// The game's sequence: seeded from the system until seedRandom is called. Game thread only.
Random& randomSource();
void seedRandom(std::uint64_t seed);

inline std::uint32_t randomBits() {
    return randomSource().bits();
}

// Both ends are included.
inline int randomInt(int low, int high) {
    return randomSource().between(low, high);
}

// 0 to count - 1; 0 when there is nothing to choose from.
inline int randomBelow(int count) {
    return count > 0 ? randomInt(0, count - 1) : 0;
}

inline float randomFloat(float low = 0, float high = 1) {
    return randomSource().real(low, high);
}

// `items` must not be empty.
const auto& randomPick(const auto& items) {
    return std::begin(items)[randomBelow(static_cast<int>(std::size(items)))];
}

void shuffle(auto& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
        std::swap(items[last], items[randomInt(0, last)]);
    }
}

}  // namespace engine
