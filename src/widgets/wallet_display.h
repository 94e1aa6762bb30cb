// What the reward effects and the popups over a display ask of whatever shows the wallet or the boosters.
#pragma once

#include "engine/scene/node.h"

// Whatever shows the wallet. The reward effects find it by its node name (tags.h) or among their layer's ancestors.
class WalletDisplay {
public:
    virtual const engine::Node* coinCounter() const = 0;
    virtual const engine::Node* diamondCounter() const = 0;

protected:
    ~WalletDisplay() = default;
};

// Whatever shows the player's boosters, for a popup over it after which they may have changed.
class BoosterDisplay {
public:
    // Shows the booster counts anew.
    virtual void refreshLbl() = 0;

protected:
    ~BoosterDisplay() = default;
};
