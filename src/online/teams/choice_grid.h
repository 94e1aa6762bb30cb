// A scrolling grid of numbered pictures, one of which is ticked.
#pragma once

#include <optional>

#include "online/teams/team_list.h"

struct GridLook {
    int count;
    int columns;
    // Draws choice `number` into its cell, which is a square.
    std::function<void(engine::Node* cell, int number)> draw;
    // The chosen cell is framed, and ticked this far from its middle; without an offset, at a third of the way to its
    // lower right corner.
    bool framed = true;
    std::optional<engine::Vec2> tick;
    // Where a screen lays its cells out itself: the window from the panel's middle (with no bar), each cell's size,
    // and the first cell's middle from the window's top left corner. Without it the cells are squares across the
    // list, beside a bar.
    struct Layout {
        engine::Rect view;
        engine::Size cell;
        engine::Vec2 first;
    };
    std::optional<Layout> layout;
};

class ChoiceGrid : public TeamList {
public:
    ChoiceGrid(engine::Vec2 position, engine::Size size, const GridLook& look, int chosen,
               std::function<void(int)> onChoice);

private:
    void mark(engine::Node* cell);

    bool framed_;
    std::optional<engine::Vec2> tick_;
    engine::Handle<> marker_;
};
