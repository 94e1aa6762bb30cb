#include "art/edges.h"

#include <set>
#include <sstream>

namespace bake {
namespace {

constexpr int kOpaque = 128;
constexpr int kDepth = 4;     // Pixels in from the border where the shape is measured again.
constexpr int kShortest = 4;  // Pixels: two design points.
constexpr const char* kSides[] = {"left", "right", "top", "bottom"};

// The alpha `depth` pixels in from `side`, at `along` pixels along it, on the whole canvas.
class Border {
public:
    Border(const Cutout& cutout, int side) : cutout_(cutout), side_(side) {}

    int length() const { return side_ < 2 ? cutout_.full.height : cutout_.full.width; }

    bool opaque(int depth, int along) const {
        const int last = side_ < 2 ? cutout_.full.width - 1 : cutout_.full.height - 1;
        const int across = side_ % 2 == 0 ? depth : last - depth;
        const int x = (side_ < 2 ? across : along) - cutout_.left;
        const int y = (side_ < 2 ? along : across) - cutout_.top;
        const auto& image = cutout_.image;
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.at(x, y).a >= kOpaque;
    }

    // Whether a run of ink along the border is about as long as the run a little way in that holds it: a shape that
    // crosses the border, where one that ends on it narrows towards it.
    bool cut() const {
        bool cut = false;
        for (int start = 0; start < length();) {
            if (!opaque(0, start)) {
                ++start;
                continue;
            }
            int end = start;
            while (end < length() && opaque(0, end)) ++end;
            int low = start, high = end;
            while (low > 0 && opaque(kDepth, low - 1)) --low;
            while (high < length() && opaque(kDepth, high)) ++high;
            int inside = 0;
            for (int along = low; along < high; ++along) inside += opaque(kDepth, along) ? 1 : 0;
            // A shape along half the side or more is a surface drawn to fill the canvas: a panel, a bar, a strip.
            if (2 * (end - start) >= length()) return false;
            if (end - start >= kShortest && 10 * (end - start) >= 7 * inside) cut = true;
            start = end;
        }
        return cut;
    }

private:
    const Cutout& cutout_;
    int side_;
};

}  // namespace

std::string cutSides(const Cutout& cutout) {
    std::string sides;
    if (cutout.image.empty()) return sides;
    for (int side = 0; side < 4; ++side) {
        if (Border(cutout, side).cut()) sides += (sides.empty() ? "" : " ") + std::string(kSides[side]);
    }
    return sides;
}

std::string sidesNotAllowed(const std::string& sides, const std::string& bleed) {
    if (bleed == "all") return "";
    std::istringstream allowed(bleed), cut(sides);
    std::set<std::string> free;
    for (std::string side; allowed >> side;) free.insert(side);
    std::string left;
    for (std::string side; cut >> side;) {
        if (!free.contains(side)) left += (left.empty() ? "" : " ") + side;
    }
    return left;
}

}  // namespace bake
