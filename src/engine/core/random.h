// The game's randomness, in two sequences: the one of play, which seats customers and draws rewards, prizes, dice
// and the shifts on offer, and the one of looks, for all that is only drawn (decor, glows, bubbles, jitters, idles,
// the curves things fly along). One seed starts both, and gives the same of each on every machine and with every
// standard library; a look that draws more or less never moves what play draws.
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
    // 0 to count - 1; 0 when there is nothing to choose from.
    int below(int count) { return count > 0 ? between(0, count - 1) : 0; }
    // `items` must not be empty.
    const auto& pick(const auto& items) { return std::begin(items)[below(static_cast<int>(std::size(items)))]; }
    void shuffle(auto& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[between(0, last)]);
        }
    }

private:
    std::uint64_t state_;
};

// A mark that no other game makes, such as one that tells this game's write from another's: drawn from the system
// and never from a seed, since two games may play the same one. Any thread; each use keeps as many of its bits as
// its format holds.
std::uint64_t uniqueMark();

// The sequence of play: seeded from the system until seedRandom is called. Game thread only.
Random& randomSource();
// The sequence of looks, seeded with the same seed but apart from play's. Game thread only.
Random& looksSource();
// Seeds both sequences.
void seedRandom(std::uint64_t seed);

// Play's draws: what they decide changes how a shift or an event goes.
inline std::uint32_t randomBits() {
    return randomSource().bits();
}
// Both ends are included.
inline int randomInt(int low, int high) {
    return randomSource().between(low, high);
}
inline int randomBelow(int count) {
    return randomSource().below(count);
}
inline float randomFloat(float low = 0, float high = 1) {
    return randomSource().real(low, high);
}
const auto& randomPick(const auto& items) {
    return randomSource().pick(items);
}
void shuffle(auto& items) {
    randomSource().shuffle(items);
}

// The draws of what only shows, never from play's sequence: the same forms, named for theirs.
inline int lookInt(int low, int high) {
    return looksSource().between(low, high);
}
inline int lookBelow(int count) {
    return looksSource().below(count);
}
inline float lookFloat(float low = 0, float high = 1) {
    return looksSource().real(low, high);
}
const auto& lookPick(const auto& items) {
    return looksSource().pick(items);
}
void lookShuffle(auto& items) {
    looksSource().shuffle(items);
}

}  // namespace engine
