// Points that look thrown by hand yet keep apart, as sprinkles and seeds do.
#pragma once

#include <vector>

namespace bake {

struct ScatterArea {
    int count = 0;
    double width = 0;
    double height = 0;
    bool oval = true;
    double hole = 0;  // The free middle, as a share of the size.
    int seed = 1;
};

struct ScatterPoint {
    double x, y;
    double turn;  // From -1 to 1.
};

// Around (0, 0), from the top down.
std::vector<ScatterPoint> scatter(const ScatterArea& area);

}  // namespace bake
