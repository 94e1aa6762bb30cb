// The popups that the board of Zado Zore Dudid opens over itself. Each can end the run, and the board with it.
#pragma once

#include "events/pick_plate/plate_event.h"
#include "foundation/popup.h"

// After the empty plate: give up, or go on for diamonds or, once in a run, for a video.
class PickPlate_FailPopup : public Popup {
protected:
    void init() override;

private:
    void addButtons();
    void continueRound();
};

// Asks whether to stop and claim.
class PickPlate_ExitPopup : public Popup {
protected:
    void init() override;

private:
    void exitAndClaim();
};

// Pays out a run that was stopped or won.
class PickPlate_WinPopup : public Popup {
protected:
    void init() override;

private:
    EarnedGifts gifts_{collectedPlateGifts()};
};
