#include "worldmap/opening_view.h"

#include <algorithm>
#include <cmath>

#include "meta/display/side_panels.h"

namespace {

constexpr float kProposedLevelX = 400;
// The proposed level's thumbnail stays this far from the side panels, so that the choice is never covered.
constexpr float kThumbRoom = 60;
// A sign's board reaches a little beyond its text, and stays clear of the panels too.
constexpr float kBoardRoom = 16;
// Text that ends within this much of a panel's edge counts as clear of it.
constexpr float kTolerance = 0.5f;

SignText textAt(float corner, float centre) {
    return {corner + centre - kSignTextWidth / 2, corner + centre + kSignTextWidth / 2};
}

struct Band {
    float from;
    float to;
};

// Whole within `clear`, or wholly under or beyond the panels.
bool showsWholeOrNot(SignText text, float shift, Band clear, Band panels) {
    const float left = text.left + shift;
    const float right = text.right + shift;
    const bool whole = left >= clear.from - kTolerance && right <= clear.to + kTolerance;
    return whole || right <= panels.from + kTolerance || left >= panels.to - kTolerance;
}

Band panelsOf(const MapWindow& window) {
    return {kDisplayLeftPanel, window.screenWidth - kDisplayRightPanel};
}

Band clearOf(Band panels) {
    return {panels.from + kBoardRoom, panels.to - kBoardRoom};
}

}  // namespace

SignText previousSignText(const WorldMapLayout& layout) {
    return textAt(layout.previousButtonPos.x, kPreviousTextCentre);
}

SignText nextSignText(const WorldMapLayout& layout) {
    return textAt(layout.nextButtonPos.x, kNextTextCentre);
}

float openingViewX(const WorldMapLayout& layout, float thumbX, const MapWindow& window) {
    const Band panels = panelsOf(window);
    const Band clear = clearOf(panels);
    const SignText signs[] = {previousSignText(layout), nextSignText(layout)};
    const auto bounded = [&](float x) { return std::clamp(x, window.lowestX, window.highestX); };
    const auto fits = [&](float x) {
        const float shift = window.origin + x;
        const float thumb = shift + thumbX;
        if (thumb < panels.from + kThumbRoom || thumb > panels.to - kThumbRoom) return false;
        return std::ranges::all_of(signs, [&](SignText text) { return showsWholeOrNot(text, shift, clear, panels); });
    };

    const float wanted = bounded(kProposedLevelX - window.origin - thumbX);
    if (fits(wanted)) return wanted;
    // The nearest view that fits has a signpost's text just at the edge of a panel or of the room beside it, or ends
    // the map. Showing the text whole comes first; only where that covers the level does the sign go out of sight.
    float best = wanted;
    float bestDistance = INFINITY;
    const auto consider = [&](float x) {
        x = bounded(x);
        if (fits(x) && std::abs(x - wanted) < bestDistance) {
            best = x;
            bestDistance = std::abs(x - wanted);
        }
    };
    for (const SignText text : signs) {
        consider(clear.from - window.origin - text.left);
        consider(clear.to - window.origin - text.right);
    }
    if (bestDistance < INFINITY) return best;
    consider(window.lowestX);
    consider(window.highestX);
    for (const SignText text : signs) {
        consider(panels.from - window.origin - text.right);
        consider(panels.to - window.origin - text.left);
    }
    return best;
}

float farEndX(const WorldMapLayout& layout, const MapWindow& pages) {
    const Band panels = panelsOf(pages);
    const Band clear = clearOf(panels);
    float end = pages.lowestX;
    for (const SignText text : {previousSignText(layout), nextSignText(layout)}) {
        const float shift = pages.origin + end;
        const bool underTheLeftPanel = text.left + shift < clear.from && text.right + shift > panels.from;
        if (underTheLeftPanel) end = clear.from - pages.origin - text.left;
    }
    return std::min(end, pages.highestX);
}
