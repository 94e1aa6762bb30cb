/*
 * Places points one at a time, each the best of ten random candidates, then sorts them by height.
 * One generator, seeded from the area, supplies the random numbers, so the same area gives the
 * same points; adding, dropping or reordering a draw changes the layout.
 */
#include "art/scatter.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

namespace bake {

// Each point is the best of a few candidates: the one farthest from those already placed.
std::vector<ScatterPoint> scatter(const ScatterArea& area) {
    constexpr int kCandidates = 10;
    // The cap leaves a rim to hit; with a hole of 1 the loop below would hardly ever end.
    constexpr double kLargestHole = 0.95;
    std::mt19937 generator(area.seed);
    const auto random = [&] { return 2.0 * generator() / std::mt19937::max() - 1; };
    const auto candidate = [&] {
        while (true) {
            const double x = random();
            const double y = random();
            // Measured before scaling, so 1 is the edge. With a hole of 0.5 in an oval, (0.3, 0.2)
            // has a reach of 0.36 and is drawn again.
            const double reach = area.oval ? std::hypot(x, y) : std::max(std::abs(x), std::abs(y));
            if (reach <= 1 && reach >= std::min(area.hole, kLargestHole)) {
                return ScatterPoint{x * area.width / 2, y * area.height / 2, random()};
            }
        }
    };

    std::vector<ScatterPoint> points;
    while (std::ssize(points) < area.count) {
        ScatterPoint best{};
        double bestRoom = -1;
        for (int i = 0; i < kCandidates; ++i) {
            const ScatterPoint next = candidate();
            // The first point has no neighbours, so its room is infinite and the first candidate
            // wins.
            double room = INFINITY;
            for (const auto& other : points) room = std::min(room, std::hypot(other.x - next.x, other.y - next.y));
            if (room > bestRoom) std::tie(best, bestRoom) = std::pair(next, room);
        }
        points.push_back(best);
    }
    std::ranges::stable_sort(points, {}, &ScatterPoint::y);
    return points;
}

}  // namespace bake
