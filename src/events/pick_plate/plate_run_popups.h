// The popups that the board of Zado Zore Dudid opens over itself. Each can end the run, and the board with it.
#pragma once

#include "events/pick_plate/plate_event.h"
#include "widgets/popup.h"

// What the popups ask of the board under them. The board answers; they find it as an ancestor.
class PlateRun {
public:
    virtual void continueRound() = 0;
    virtual void openClaim() = 0;
    // Ends the run: the board goes, and the popups over it with it.
    virtual void closeBoard() = 0;

protected:
    ~PlateRun() = default;
};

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
