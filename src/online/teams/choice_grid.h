// A scrolling grid of numbered pictures, one of which is ticked.
#pragma once

#include "online/teams/team_list.h"

struct GridLook {
    int count;
    int columns;
    // Draws choice `number` into its cell, which is a square.
    std::function<void(engine::Node* cell, int number)> draw;
};

class ChoiceGrid : public TeamList {
public:
    ChoiceGrid(engine::Vec2 position, engine::Size size, const GridLook& look, int chosen,
               std::function<void(int)> onChoice);

private:
    void mark(engine::Node* cell);

    engine::Handle<> marker_;
};
