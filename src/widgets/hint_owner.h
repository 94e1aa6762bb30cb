// A screen that runs a hint sequence through the popups on top of it.
#pragma once

#include "engine/scene/node.h"
#include "state/hint_gate.h"

class HintOwner {
public:
    // The node that the hint points at was used: on to the next step.
    virtual void HintCallback(int identity) = 0;

protected:
    ~HintOwner() = default;
};

// Tells the nearest owner above `popup`, if a hint runs and points at `identity`.
inline void reportHintTap(const engine::Node* popup, int identity) {
    if (!isHintAvailable || HintIdentity != identity) return;
    if (auto* owner = popup->ancestor<HintOwner>()) owner->HintCallback(identity);
}
