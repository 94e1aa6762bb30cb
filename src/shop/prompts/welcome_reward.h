// Tells a returning player of the day's hour of unlimited hearts, which the day change has already started.
#pragma once

#include "widgets/popup.h"

class KQWelComeReward : public Popup {
protected:
    void init() override;
};
