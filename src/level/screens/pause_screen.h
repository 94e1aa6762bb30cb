// The pause screen: sound switches, the boosters that can still be switched on for this level, Continue and Exit.
// Nothing is spent until Continue.
#pragma once

#include <vector>

#include "widgets/popup.h"

class BoosterSlot;

class KQPauseScreen : public Popup {
protected:
    void init() override;

private:
    engine::Node* addBoosters();
    void tapBooster(BoosterSlot* slot);
    void resumeLevel();

    std::vector<BoosterSlot*> slots_;
};
