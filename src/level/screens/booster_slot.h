// One of the three boosters that last for a whole level, as the level start popup and the pause screen offer them:
// its moving icon, and either how many the player owns or a tick.
#pragma once

#include <array>

#include "engine/text/label.h"
#include "state/wallet.h"
#include "widgets/sprites.h"

inline constexpr std::array<int, 3> kLevelBoosters{kBoosterNoBurn, kBoosterInstantCook, kBoosterDoubleCoins};

// The count's badge and the tick in a slot's corner, which each screen draws in its own way.
struct SlotMarks {
    const char* badge;
    const char* tick;
    engine::Vec2 corner;
    float countSize;
    engine::Size countInset;  // The count's box is the badge less this.
    float plusScale = 1;      // How much larger the "+" of a booster none of which is owned is drawn.
    bool plusForNone = true;  // Else a booster none of which is owned shows its count, 0.
};

inline constexpr SlotMarks kLevelStartMarks{"LSBoostCountBG.png", "SSLSBoostTick.png", {10, 15}, 22, {16, 16}, 2};
inline constexpr SlotMarks kPauseMarks{
    "KQ_Pause_BoostCounter.png", "KQ_Pause_TickMar.png", {10, 10}, 25, {15, 6}, 1, false};

class BoosterSlot : public MSSprite {
public:
    enum class State { Locked, Offered, Ticked, InUse };

    // `position` counts in kLevelBoosters.
    BoosterSlot(int position, const SlotMarks& marks);

    int booster() const { return booster_; }
    State state() const { return state_; }
    bool isOwned() const { return getBoosterCount(booster_) > 0; }

    // Between offered and ticked; nothing is spent yet.
    void toggle();
    // Spends a ticked booster and switches it on for the level.
    void useIfTicked();
    void markSuggested();

private:
    void addIcon(int position);
    void setState(State state);

    int booster_;
    State state_ = State::Locked;
    MSSprite* badge_ = nullptr;
    MSSprite* tick_ = nullptr;
};
