// The invitation to this month's tournament; Start joins it.
#pragma once

#include "widgets/popup.h"

// The slanted tag with the tournament's countdown.
engine::Node* addTournamentCountdown(engine::Node* parent, engine::Vec2 position, engine::Color ink = kInk);

class TRM_StartPopup : public Popup {
protected:
    void init() override;

private:
    void start();
};
