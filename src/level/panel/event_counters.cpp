/*
 * Builds up to three counters in a row and fills them from global scores. The constructor decides
 * once which events get one, and a label that stays null marks an event without a counter. refresh
 * then writes the current score into the labels that exist, so it must be called again after a
 * score changes.
 */
#include "level/panel/event_counters.h"

#include "engine/core/format.h"
#include "engine/io/store.h"
#include "events/blossom/blossom_event.h"
#include "events/level_counters.h"
#include "events/market/market_event.h"
#include "state/level_state.h"
#include "state/timers.h"
#include "widgets/labels.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"

using namespace engine;

EventCounters::EventCounters() {
    if (isEventTruck()) return;
    // The number also picks the picture: 2 loads TRMStartPopup_Target2Icon.png. Each event has its
    // own fixed x, so a missing one leaves a gap.
    if (WhichTournamentStarted >= 1) {
        tournament_ = addCounter(format("TRMStartPopup_Target%dIcon.png", WhichTournamentStarted), 880);
    }
    if (getTimerStatus(kTimerBlossomPlant) && store().getBool(kKeyBlossomStarted)) {
        blossom_ = addCounter("BPE_FlowerScore.png", 950);
    }
    if (getTimerStatus(kTimerMarket) && store().getBool(kKeyMarketStarted)) {
        market_ = addCounter("MEvent_LevelPAIcon.png", 1020);
    }
    // addCounter creates its labels empty, so this puts in the first numbers.
    refresh();
}

Label* EventCounters::addCounter(const std::string& picture, float x) {
    Node* back = createTPSprite(this, "AllEventPAIconBack.png", {x + WidthAdjust, 606}, 0);
    AdjustScale1(createTPSprite(back, picture, back->size().center(), 0), 42);
    Node* badge = createTPSprite(back, "TRMStartPopup_TargetIconCounter.png", {0.85f * back->width(), 10}, 1);
    return createLabelTTF(badge, "", kFontBody, 18, {26, 24}, badge->size().center(), {14, 139, 22});
}

void EventCounters::refresh() {
    if (tournament_) tournament_->setText(format("%d", UserTRMScoreCount));
    if (blossom_) blossom_->setText(format("%d", BPE_UserScoreCounter));
    if (market_) market_->setText(format("%d", MEvent_UserScoreCounter));
}
