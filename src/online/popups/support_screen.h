// The invitation to the game's community chat.
#pragma once

#include "foundation/popup.h"

class SupportScreen : public Popup {
protected:
    void init() override;
};
