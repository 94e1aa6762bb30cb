// The scrolling part of a world map, with its pages. While it runs any action, be it only a delay, the map is busy and
// takes no input.
#pragma once

#include "engine/scene/node.h"
#include "state/world_map_layout.h"

class MapLayer : public engine::Node {
public:
    explicit MapLayer(const WorldMapLayout& layout);

    void holdFor(float seconds);

    // All of these stop at the ends of the map.
    void scrollBy(float points);
    // As a drag ends: a map dragged back to its start settles there for 0.2 s, and takes no taps meanwhile. Its far
    // end needs no settling.
    void settle();
    // Brings a node to the left third of the screen at once, as the map opens; see opening_view.h.
    void showFromLeft(const engine::Node& node);
    void panToCenter(const engine::Node& node, float seconds);

private:
    void addSnow(float x, int z);
    float bounded(float x) const;

    const WorldMapLayout& layout_;
    float scrollMax_ = 0;
    float scrollHome_;
};
