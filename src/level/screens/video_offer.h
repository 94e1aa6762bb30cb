// The free booster for a video, which hangs on a rope beside the level start popup for 15 minutes after the day's
// first retry. Its button shows the level boosters in turn.
#pragma once

#include "widgets/sprites.h"

inline constexpr int kVideoOfferMinutes = 15;

// After a lost shift: once a day, arms the offer for the next level start.
void armDailyVideoOffer();
// Starts the countdown of an armed offer; false when none was armed.
bool startArmedVideoOffer();
int videoOfferSecondsLeft();

class VideoOffer : public MSSprite {
public:
    VideoOffer();

    // Lowers the rope, which hides itself when the time is up.
    void drop();
    engine::Node* button() const { return button_; }
    int shownBooster() const;

private:
    void AdPlayRefreshBooster();

    MSSprite* button_;
    MSSprite* booster_;
    int shown_;
};
