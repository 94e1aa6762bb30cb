// Introduces a run of the market event and leads to its board.
#pragma once

#include "foundation/popup.h"

class MEvent_StartPopup : public Popup {
protected:
    void init() override;
};
