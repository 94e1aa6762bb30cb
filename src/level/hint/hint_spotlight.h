// One highlight of the tutorial overlay: a hole in the dimmer with a glowing ring around it.
#pragma once

#include "engine/scene/node.h"

namespace engine {
class Progress;
}

class HintSpotlight : public engine::Node {
public:
    // `hole` is the stencil that cuts the dimmer.
    explicit HintSpotlight(engine::Node& hole);

    // Closes in on the target from four times its size.
    void closeIn(engine::Vec2 at, engine::Vec2 scale, bool withRing);
    // Stands there at once, with a steady ring.
    void mark(engine::Vec2 at, engine::Vec2 scale, bool withRing);
    // Stands there at once, and the ring draws itself; then its glow swells as it blinks.
    void encircle(engine::Vec2 at, engine::Vec2 scale);
    // The target moved: the hole and the ring go with it as they are.
    void follow(engine::Vec2 at);
    void switchOff();

    engine::Rect extent() const;

private:
    void glow(bool swelling);

    engine::Node& hole_;
    engine::Progress* ring_;
    engine::Node* glow_;
};
