/*
 * Builds one row per goal slot and runs the countdown of the goal that is started. A tap on Ready
 * opens a cover page held in timer_; the count on it either runs out into complete, which pays and
 * greys the row, or is given up through closeTimer, which pays nothing. While timer_ is set, the
 * cross, the Ready buttons and the switch to a new day are held back. shownDays_ remembers which
 * day the rows belong to, and both followTheDay and complete compare it with renewedDays.
 */
#include "shop/daily/happiness_popup.h"

#include "shop/daily/day_change.h"
#include "state/daily_tasks.h"
#include "widgets/hint_identities.h"
#include "widgets/reward_effects.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

constexpr Color kTimerInk{55, 43, 0};

}  // namespace

void KQHappinessGoal::init() {
    shownDays_ = renewedDays();
    auto* back = panel({568, 336}, {770, 534});
    auto* heading = addTitleBar(content(), phrase("HAPPINESS GOALS"), {565, 580}, {500, 109}, kTitleBarLook, 21).bar;
    for (int slot = 0; slot < kHappinessSlots; ++slot) {
        rows_[slot] = createRow(slot);
        if (isHappinessGoalDone(slot)) showDone(slot);
    }
    cross_ = closeButton({927, 583}, {}, {.identity = kHintNever, .when = [this] { return !timer_; }});
    CommonCDPanel::addTo(this, 101)->HideDiamond();

    enterUnlessHinted({{0.1f, {back}},
                       {0.3f, {heading}},
                       {0.4f, {rows_[0].plate}},
                       {0.5f, {rows_[1].plate}},
                       {0.6f, {rows_[2].plate}},
                       {0.7f, {cross_}}});
    schedule("followTheDay", 0.25f, [this] { followTheDay(); });
}

// A day that begins while the list is open brings its own goals, as opening the list again would show them; a goal's
// countdown under way finishes first.
void KQHappinessGoal::followTheDay() {
    if (shownDays_ == renewedDays() || timer_ || isLocked()) return;
    shownDays_ = renewedDays();
    for (int slot = 0; slot < kHappinessSlots; ++slot) {
        // The coin and the button are children of the plate and go with it, so the row is made
        // anew in full.
        rows_[slot].plate->removeFromParent();
        rows_[slot] = createRow(slot);
        if (isHappinessGoalDone(slot)) showDone(slot);
    }
}

KQHappinessGoal::Row KQHappinessGoal::createRow(int slot) {
    const HappinessGoal& goal = happinessGoalInSlot(slot);
    // Rows stand 126 apart going down: slots 0, 1 and 2 are at 440, 314 and 188.
    auto* plate = panel({567, 440.f - 126.f * static_cast<float>(slot)}, {700, 118}, "Sc9Pop_BG3.png");
    const float y = plate->height() / 2 + 1;
    createTPSprite(plate, goal.icon, {59, y});
    addLabel(plate, goal.text, {120, y}, {.size = 40, .box = {270, 53}, .color = kDarkInk, .align = HAlign::Left});
    auto* coin = createTPSprite(plate, "KQ_HG_CoinICON.png", {plate->width() / 2 + 90, plate->height() / 2});
    addLabel(plate, std::to_string(kHappinessCoins), {plate->width() / 2 + 128, plate->height() / 2},
             {.size = 40, .box = {70, 50}, .color = {163, 58, 152}, .bold = true, .align = HAlign::Left});

    const int identity = slot == 0 ? kHintHappinessGoal : kHintNever;
    const auto start = [this, slot, identity] {
        TimerPopupOpen(slot);
        reportHintTap(this, identity);
    };
    auto* ready = addButton(plate, phrase("Ready"), {620, y},
                            {.size = {138, 102}, .fontSize = 38, .outline = Color{0, 113, 157}});
    onTap(ready, start,
          {.delay = 0, .identity = identity, .when = [this, slot] { return !timer_ && !isHappinessGoalDone(slot); }});
    return {plate, coin, ready};
}

void KQHappinessGoal::showDone(int slot) {
    TextButton* button = rows_[slot].button;
    button->setPicture("Sc9Pop_GrayBTN.png");
    button->setText(phrase("Done"));
    button->label()->setOutline({27, 34, 35}, 2);
    button->setOpacity(254);
}

void KQHappinessGoal::TimerPopupOpen(int slot) {
    const HappinessGoal& goal = happinessGoalInSlot(slot);
    const Cover cover = addCover(0.1f, 0.3f);
    timer_ = cover.page;

    auto* back = createSC9Sprite(timer_, "Sc9Pop_BG.png", {568, 362}, {440, 289});
    auto* text = addLabel(timer_, goal.text, {568, 417}, {.size = 32, .box = {340, 104}, .color = kTimerInk});
    auto* clock = createTPSprite(timer_, "KQ_HG_Clock_TimePanel.png", {574, 288});
    createTPSprite(clock, "KQ_HG_Clock.png", {25, clock->height() / 2 + 8});
    auto* count = addLabel(clock, std::to_string(goal.seconds), centerOf(clock, {20, 0}),
                           {.size = 40, .box = {120, 41}, .color = kTimerInk, .bold = true});
    // The closure owns the running count, hence mutable. A goal of 10 shows 9 after the first
    // second and 0 after the tenth, and completes on the eleventh tick.
    count->schedule("count", 1, [this, slot, count, left = goal.seconds]() mutable {
        if (--left < 0) return complete(slot);
        count->setText(std::to_string(left));
    });

    auto* giveUp = createTPSprite(timer_, "UI_Com_CloseNew.png", {769, 486});
    const auto stop = [this, count] {
        // The count stops at once, before the 0.2 seconds until the page closes, so that a tick in
        // between cannot complete a goal just given up.
        count->unscheduleAll();
        lockThen(0.2f, [this] { closeTimer(); });
    };
    // While the page is up, the back button gives up the countdown; closeTimer hands it back to
    // the cross.
    setBackButton(onTap(giveUp, stop, {.delay = 0, .hold = 0.4f}));

    KQPopupJellyEffect(back, 0.1f);
    KQPopupJellyEffect(text, 0.3f);
    KQPopupJellyEffect(clock, 0.4f);
    KQPopupJellyEffect(giveUp, 0.5f);
    lockFor(0.5f);
}

void KQHappinessGoal::closeTimer() {
    // timer_ is not cleared by hand: the checks on it count on the handle emptying once its page
    // is removed.
    timer_->removeFromParent();
    setBackButton(cross_);
}

void KQHappinessGoal::complete(int slot) {
    // A goal begun before midnight pays, but the new day's goal in its slot is still to be done.
    if (shownDays_ == renewedDays()) markHappinessGoalDone(slot);
    // The flight starts at the row's coin, which still exists because followTheDay leaves the rows
    // alone while timer_ is set. After a midnight, the row is greyed below only until
    // followTheDay, free again, rebuilds it.
    CoinAddEffectNew(rows_[slot].coin, this, kHappinessCoins);
    incDailyChallangeValue(kTaskEarnCoins, kHappinessCoins);
    showDone(slot);
    closeTimer();
    lockFor(0.5f);
}
