// The question that the back key asks on the title screen.
#pragma once

#include "foundation/popup.h"

class KQExitGame : public Popup {
protected:
    void init() override;
};
