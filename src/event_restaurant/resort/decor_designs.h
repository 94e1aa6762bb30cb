// The catalogue of designs: for each decor object and design, its pieces, where they stand and how they arrive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "event_restaurant/resort/build_steps.h"
#include "events/build_up/decor_objects.h"

struct Piece {
    std::string picture;
    // Its bottom left corner in the resort, or with `byAnchor` its pivot.
    engine::Vec2 at;
    int z = 0;
    float scale = 1;
    float rotation = 0;
    engine::Vec2 anchor{0.5, 0.5};
    bool byAnchor = false;
    // It is a Progress that fills from the left.
    bool isBar = false;
    // It stands among the pieces of that other object, whichever design that has: a railing between wall and columns.
    std::optional<DecorId> host;
    BuildStep build;
    std::vector<Piece> parts;
};

struct Design {
    // In drawing order among equal z.
    std::vector<Piece> pieces;
    // For all pieces together.
    float heightScale = 1;
    float lift = 0;
    // Objects that hang on this one, and are out of sight while it arrives.
    std::vector<DecorId> carries;
};

// `design` is kUnbuilt or 1 to 3.
Design describeDesign(DecorId object, int design);
