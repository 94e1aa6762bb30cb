// The way into a run of Zado Zore Dudid: the day's free one, or one for diamonds.
#pragma once

#include "widgets/popup.h"

class PickPlate_StartPopup : public Popup {
protected:
    void init() override;

private:
    void offerFreeRun();
    void offerPaidRun();
    void openBoard();
};
