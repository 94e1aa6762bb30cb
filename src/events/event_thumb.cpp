/*
 * Draws one event's thumb and keeps its reward mark, glow, countdown and rank up to date. The
 * mark's pulsing action also drives the refresh, which asks the registry for the event's state.
 */
#include "events/event_thumb.h"

#include "engine/scene/actions.h"
#include "events/tournament/tournament.h"
#include "widgets/labels.h"

using namespace engine;

EventThumb::EventThumb(EventKind kind)
    : Button(GetEventIconImage(kind)),
      kind_(kind),
      glow_(createTPSprite(this, "AllEventListScroll_IconGlow.png", centerOf(this, {0, -10}), -1)),
      mark_(createTPSprite(this, "AllEventListScroll_Exclamation.png", {0.8f * width(), 0.8f * height()}, 5)) {
    if (hasEventCountdown(kind)) addCountdown();
    if (kind == kEventTournament) addRank();
    // A round takes 0.2 + 0.2 + 0.5 = 0.9 seconds and ends in a refresh. Stopping the mark's
    // actions would freeze the glow and the mark's visibility too.
    mark_->run(forever(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1), delay(0.5f), call([this] { refresh(); })));
    refresh();
}

void EventThumb::keepGlowing() {
    alwaysGlows_ = true;
    refresh();
}

void EventThumb::addSeparator() {
    createTPSprite(this, "AllEventListScroll_IconLine.png", {width() / 2, -30});
}

void EventThumb::addCountdown() {
    auto* plate = createTPSprite(this, "AllEventListScrollTimer.png", {width() / 2, -10});
    auto* label = addLabel(plate, "", centerOf(plate),
                           {.size = 25, .box = {plate->width() - 10, 25}, .outline = {{16, 123, 21}, 2}});
    keepText(label, [kind = kind_] { return eventCountdownText(kind); });
}

void EventThumb::addRank() {
    auto* plate = createTPSprite(this, "AllEventListScroll_Rank.png", {width() / 2, 16});
    auto* label =
        addLabel(plate, "", centerOf(plate), {.size = 16, .box = {38, 19}, .color = {180, 73, 0}, .bold = true});
    keepText(label, [plate] {
        // The text function also shows or hides its plate, which appears only with a tournament
        // started and a rank above zero.
        plate->setVisible(WhichTournamentStarted > 0 && UserTRMRank > 0);
        return format("%d", UserTRMRank);
    });
}

void EventThumb::refresh() {
    const bool hasReward = isEventExclamation(kind_);
    mark_->setVisible(hasReward);
    // Asking for the seconds left runs the event's end check, but only if neither earlier
    // condition holds.
    glow_->setVisible(alwaysGlows_ || hasReward || eventSecondsLeft(kind_) > 0);
    if (!hasReward) {
        glow_->stopAllActions();
        // Only a waiting reward turns the glow; otherwise it stands upright, even while visible.
        glow_->setRotation(0);
    } else if (!glow_->isActing()) {
        // Started only when nothing runs on the glow, or each refresh would add another turn.
        glow_->run(forever(rotateBy(10, 360)));
    }
}
