// The strip of other games' icons at the right of the level's end screens. The screen under it stays usable.
#pragma once

#include "engine/scene/node.h"

class moreGame : public engine::Layer {
protected:
    void init() override;
};
