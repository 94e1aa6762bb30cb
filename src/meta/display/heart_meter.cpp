/*
 * Keeps the hearts' icon, count, countdown and plus in step with the stored hearts and timers by
 * refreshing all of them on a short timer. Each refresh first brings the hearts up to date, then
 * settles which unlimited countdown counts, and only then draws. That order matters, since the
 * drawing reads what the first two steps have changed.
 */
#include "meta/display/heart_meter.h"

#include <optional>

#include "meta/display/panel_look.h"
#include "state/stored.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "widgets/reward_effects.h"

using namespace engine;

namespace {

// The countdown moves left to make room for the plus while no heart is left.
constexpr engine::Vec2 kTimerAlone{132.27f, 43.49f};
constexpr engine::Vec2 kTimerBesidePlus{117.27f, 43.49f};

// Leaves only the countdown with the most time left running, and none that has run out.
std::optional<TimerSlot> checkInfiniteHeartStatus() {
    constexpr TimerSlot kSlots[] = {kTimerLongUnlimitedHearts, kTimerDailyUnlimitedHearts, kTimerUnlimitedHearts};
    std::optional<TimerSlot> longest;
    int mostLeft = 1;
    for (const TimerSlot slot : kSlots) {
        // Starting at 1 keeps out slots with nothing left, and on a tie the later slot wins. With
        // 500, 0 and 900 seconds left the third is kept, and the first is ended together with its
        // two flags.
        if (const int left = timerSecondsLeft(slot); left >= mostLeft) {
            longest = slot;
            mostLeft = left;
        }
    }
    for (const TimerSlot slot : kSlots) {
        // If no slot was chosen, none equals the empty optional, so each one still marked as
        // running is ended.
        if (slot == longest || !getTimerStatus(slot)) continue;
        setTimerStatus(slot, false);
        if (slot == kTimerLongUnlimitedHearts) {
            saveBool("isEnergyTimerActive", false);
            saveBool("IsUnlimitedEnergyAvailable", false);
        }
    }
    return longest;
}

}  // namespace

void HeartMeter::init() {
    heartIcon_ = createTPSprite(this, "UITopPanelHeart.png", kPanelIconPosition);
    heartPlus_ = createTPSprite(this, "UITopPanelPlus.png", {184, kPanelIconPosition.y});
    // Starting with the current count keeps the first refresh from making the label swell, as
    // showCount acts only on a changed text.
    heartCountLabel_ = addLabel(heartIcon_, format("%d", shownHearts()), centerOf(heartIcon_, {0, 1}),
                                {.size = 30, .box = {35, 30}, .color = {22, 255, 45}, .outline = {{76, 69, 18}, 2}});
    heartTimerLabel_ = addLabel(this, "", centerOf(this), kPanelText);
    refresh();
    schedule("refresh", kPanelRefreshSeconds, [this] { refresh(); });
}

// Returns the seconds to the next heart.
int HeartMeter::refill() {
    const bool isFull = getHearts() >= kMaxHearts;
    // Runs on the change to full, not on each refresh. As wasFull_ starts out false, a meter built
    // with full hearts also comes through here once.
    if (isFull && !wasFull_) SaveTimeCommon(kTimerHeartRefill);
    wasFull_ = isFull;
    return static_cast<int>(InitEnergyTimer());
}

void HeartMeter::refresh() {
    const int secondsToNext = refill();
    const std::optional<TimerSlot> unlimited = checkInfiniteHeartStatus();
    if (unlimited == kTimerLongUnlimitedHearts) {
        heartIcon_->setPicture("N1_UITopPanelInifinityHeart.png");
        heartTimerLabel_->setText(hoursText(timerSecondsLeft(*unlimited)));
    } else if (unlimited) {
        heartIcon_->setPicture("UITopPanelInifinityHeart.png");
        heartTimerLabel_->setText(minutesText(timerSecondsLeft(*unlimited)));
    } else {
        heartIcon_->setPicture("UITopPanelHeart.png");
        heartTimerLabel_->setText(getHearts() < kMaxHearts ? minutesText(secondsToNext) : MultiLanguage("Full"));
    }
    heartCountLabel_->setVisible(!unlimited);
    showCount(heartCountLabel_, shownHearts(), heartCountLabel_);
    heartPlus_->setVisible(getHearts() < 1);
    // Must follow the line that shows or hides the plus, because offersHearts() reads that
    // visibility.
    heartTimerLabel_->setPosition(offersHearts() ? kTimerBesidePlus : kTimerAlone);
}
