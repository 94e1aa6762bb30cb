// Where a world map opens, and where its scrolling ends. The proposed level stands a third of the way in from the left,
// and the map moves from there as little as it takes so that neither signpost's text shows in part under the display's
// side panels: a sign that would be cut reads whole between them, or, where that would cover the level, goes out of
// sight. The far end keeps the same rule.
#pragma once

#include "state/world_map_layout.h"

// The stretch of a signpost that its text takes, in the scrolling layer.
struct SignText {
    float left;
    float right;
};

// The signposts' text, relative to their lower left corners.
inline constexpr float kSignTextWidth = 200;
inline constexpr float kPreviousTextCentre = 160;
inline constexpr float kNextTextCentre = 125;

SignText previousSignText(const WorldMapLayout& layout);
SignText nextSignText(const WorldMapLayout& layout);

// The scrolling layer's range and the screen it shows on, in points.
struct MapWindow {
    float lowestX;   // At the map's far end.
    float highestX;  // At its start.
    // Where the layer's origin stands on the screen while its x is 0.
    float origin;
    float screenWidth;
};

// The layer's x at which the map opens, with `thumbX` the proposed level's place on it.
float openingViewX(const WorldMapLayout& layout, float thumbX, const MapWindow& window);

// The layer's x at the map's far end, given the window that its pages allow. Where the end of the pages would leave a
// signpost's text in part under the left panel, the map stops short, with the text whole beside the panel.
float farEndX(const WorldMapLayout& layout, const MapWindow& pages);
