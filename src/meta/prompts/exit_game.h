// The question that the back key asks on the title screen.
#pragma once

#include "widgets/popup.h"

class KQExitGame : public Popup {
protected:
    void init() override;
};
