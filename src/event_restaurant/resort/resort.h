// The picture of the resort: the shore, and every decor object in one of its designs. It only draws.
// A design's sprites are made when it is first shown and then kept, so trying designs out is cheap.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "event_restaurant/resort/decor_designs.h"
#include "widgets/sprites.h"

class Resort : public engine::Node {
public:
    static constexpr float kWidth = 2872;

    // Shows the object in that design, whatever is stored. With `animate` its pieces arrive one by one.
    void CreateObject(int object, int design, bool animate);
    // The shore's sky goes on up to that height, in the resort's points, for a screen taller than it was drawn for.
    void raiseSky(float top);

protected:
    // Every object starts in its stored design.
    void init() override;

private:
    struct Drawn {
        Design design;
        engine::Node* layer;
        // For each piece, the node that holds its sprite. It is hidden or moved to a host without disturbing the
        // sprite.
        std::vector<engine::Node*> holders;
    };
    struct Object {
        engine::Node* node = nullptr;
        std::array<std::optional<Drawn>, kDesignCount + 1> designs;
        int shown = kUnbuilt;
    };

    static Drawn draw(engine::Node& parent, Design design);
    Drawn& shownDesign(int object) { return *objects_[object].designs[objects_[object].shown]; }
    void lodgeGuests();
    void playBuilding(const Drawn& drawn);

    std::array<Object, kDecorCount> objects_;
    std::vector<MSSprite*> shore_;
};
