// Introduces a run of the market event and leads to its board.
#pragma once

#include "widgets/popup.h"

class MEvent_StartPopup : public Popup {
protected:
    void init() override;
};
