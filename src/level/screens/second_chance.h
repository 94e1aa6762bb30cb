// The offer to go on after a shift was missed or its special goal broke: in full for a booster or diamonds, or a
// little for a video. Declining brings up the fail screen.
#pragma once

#include "widgets/popup.h"

// The video continue of this attempt is used up. The world map's display clears it.
extern const bool& isSecondChanceWatchAdDone;
void clearSecondChanceWatchAd();

class Walkthrough;

class KQSecondChance : public Popup {
public:
    struct Offer;

protected:
    void init() override;

private:
    std::vector<Step> addPaidOffer(bool alone);
    std::vector<Step> addVideoOffer();
    void CheckForhint();

    void pay();
    void rewardVideo();
    void carryOn(int extraLimit);
    void giveUp();

    const Offer* offer_ = nullptr;
    TextButton* pay_ = nullptr;
    engine::Handle<Walkthrough> hint_;
    bool decided_ = false;
};
