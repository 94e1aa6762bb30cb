// The invitation to the game's community chat.
#pragma once

#include "widgets/popup.h"

class SupportScreen : public Popup {
protected:
    void init() override;
};
