// How the pieces of a decor object arrive when it is built or restyled. A step takes a piece that stands in its place,
// displaces it, and starts the actions that bring it back. `wait` is the time from the start of the building.
#pragma once

#include <functional>

#include "engine/scene/action.h"
#include "engine/scene/node.h"

using BuildStep = std::function<void(engine::Node& piece)>;

namespace build {

// Appearing in place
BuildStep popIn(float wait, float seconds);
BuildStep grow(float wait, float seconds);
BuildStep fadeIn(float wait, float seconds);
BuildStep unfold(float wait);
BuildStep unroll();
BuildStep jelly(float wait);
// From `from` degrees, and on past upright to `over` and `back`.
BuildStep swing(float wait, float from, float over, float back);
BuildStep rotateIn(float wait);

// Coming from elsewhere
BuildStep drop(float wait, float height, float seconds, engine::Ease ease = engine::Ease::Linear);
BuildStep fall(float wait, float height, float seconds);
BuildStep hop(float wait, float height);
BuildStep slide(float wait, float distance);
BuildStep flipUp(float wait, float width, float height, float seconds);
BuildStep rise();
BuildStep setDown(float wait);

// Those that belong to one object
BuildStep palmLeaf(int palm, int leaf);
BuildStep pot(int group);
BuildStep plant(int group);
// The piece is a Progress. Leaves from that particle file fly along with its edge for `seconds`.
BuildStep hedge(const char* leaves, float seconds);
BuildStep tile(int number);
BuildStep deck();
BuildStep helicopter();
BuildStep car();
BuildStep tube();
BuildStep parasolPole();
BuildStep parasol();
BuildStep lounger();
BuildStep skiBoards();

}  // namespace build
