// What the referee and the screens over a running level ask of the controls along its top. The booster panel answers:
// they find it beside the referee (kTagBoosterPanel) or as an ancestor, and need to know nothing more of it.
#pragma once

#include "widgets/wallet_display.h"

// It shows the booster counts, so the referee and the purchase popup refresh them through it.
class LevelControls : public BoosterDisplay {
public:
    // The target card has closed.
    virtual void callStartView() = 0;
    // Play may go on: the pause screen or the purchase popup has closed.
    virtual void ResumeAll() = 0;
    // The referee has started the customers; a booster may have a hint to give.
    virtual void CheckForBoostHint() = 0;
    // The restaurant closes to new customers, or opens again.
    virtual void RestaurantCloseEffect() = 0;
    virtual void RestaurantCloseEffectReset() = 0;
    // The event counters: a tournament point, a flower or a market item was scored.
    virtual void setTRMTargetScore() = 0;
    virtual void setBPETargetScore() = 0;
    virtual void setMEventItemScore(int item) = 0;

protected:
    ~LevelControls() = default;
};
