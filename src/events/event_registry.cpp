/*
 * Holds the table of events and answers questions about them by looking a kind up in it. Two
 * stored states matter for each event: its switch, and, where it has one, its countdown. Arming
 * starts both, while the end check stops only the countdown. Behaviour peculiar to an event is
 * reached through its rules, and a rule left out is skipped.
 */
#include "events/event_registry.h"

#include "engine/core/clock.h"
#include "events/blossom/blossom_event.h"
#include "events/build_up/build_up_progress.h"
#include "events/delivery/delivery_box.h"
#include "events/market/market_event.h"
#include "events/pick_plate/plate_event.h"
#include "events/roll_dice/dice_event.h"
#include "events/signature_dish/signature_dish.h"
#include "events/tournament/tournament.h"
#include "state/language.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/timers.h"

using namespace engine;

namespace {

constexpr const char* kSwitchKey = "IsEvent%d_Activated";
constexpr int kNoCountdown = 0;
constexpr EventRules kNoRules;

struct Event {
    EventKind kind;
    const char* icon;
    int unlockTruck;
    int timer;
    const EventRules& rules;
};

// In the order in which they are armed and take a won shift's gains.
const Event kEvents[] = {
    {kEventTournament, "ChefTRM", 5, kTimerTournament, kTournamentRules},
    {kEventDeliveryBox, "ChefDB", 3, kNoCountdown, kDeliveryBoxRules},
    {kEventSignatureDish, "SDish", 4, kTimerSignatureDish, kSignatureDishRules},
    {kEventLevel, "Level", 3, kNoCountdown, kNoRules},
    {kEventMiniGame, "Minigame", 3, kNoCountdown, kNoRules},
    {kEventBlossomPlant, "BPEvent", 6, kTimerBlossomPlant, kBlossomRules},
    {kEventRollDice, "RDEvent", 7, kTimerRollDice, kRollDiceRules},
    {kEventPickPlate, "PPEvent", 8, kNoCountdown, kPickPlateRules},
    {kEventMarket, "MEvent", 9, kTimerMarket, kMarketRules},
    {kEventBuildUp, "BUEvent", 10, kTimerBuildUp, kBuildUpRules},
};

const Event& eventOf(int kind) {
    // Stands in for a kind that is not in the table, so callers always get a valid reference: no
    // icon, no countdown, no rules, and restaurant 3 as its unlock.
    static const Event kUnknown{EventKind{}, nullptr, 3, kNoCountdown, kNoRules};
    for (const Event& event : kEvents) {
        if (event.kind == kind) return event;
    }
    return kUnknown;
}

}  // namespace

EventEntrance eventIsFinished() {
    return {.refusal = phrase("You have finished this event and will open again when you unlock new restaurant.")};
}

bool isEventActive(int kind, bool withCountdown) {
    if (!store().getBool(format(kSwitchKey, kind))) return false;
    if (!withCountdown) return true;
    // The mini game has no timer in the table; its remaining seconds are stored under a key of
    // their own.
    if (kind == kEventMiniGame) return store().getInt("MiniGame_Button_TotalSeconds") > 0;
    // For an event without a countdown the switch alone decides.
    return !hasEventCountdown(kind) || getTimerStatus(eventOf(kind).timer);
}

void setEventActive(int kind, bool active) {
    saveBool(format(kSwitchKey, kind), active);
}

const EventRules& eventRules(int kind) {
    return eventOf(kind).rules;
}

std::string GetEventIconImage(int kind) {
    const char* icon = eventOf(kind).icon;
    return icon ? format("AllEventListScroll_Icon%s.png", icon) : "";
}

int GetEventUnlockTruckNum(int kind) {
    return eventOf(kind).unlockTruck;
}

bool isEventExclamation(int kind) {
    const EventRules& rules = eventRules(kind);
    return rules.hasReward && rules.hasReward();
}

bool hasEventCountdown(int kind) {
    return eventOf(kind).timer != kNoCountdown;
}

// Runs again with each building of the list, so an `activate` rule must bear being repeated.
void activateEvents() {
    for (const Event& event : kEvents) {
        if (event.rules.activate) event.rules.activate();
    }
}

bool armForNewRestaurant(EventKind kind, const char* truckKey) {
    const Event& event = eventOf(kind);
    const int truck = getReachTruck();
    const bool begins = !getTimerStatus(event.timer) && truck >= event.unlockTruck && truck != store().getInt(truckKey);
    if (begins) {
        SaveTimeCommon(event.timer);
        setEventActive(kind, true);
    }
    // Stored even when no run begins. If restaurant 6 is reached during a run, it is used up, and
    // after that run ends the next one waits for restaurant 7.
    saveInt(truckKey, truck);
    return begins;
}

void endEventIfOver(int kind) {
    const Event& event = eventOf(kind);
    if (event.timer == kNoCountdown) return;
    // A stopped countdown returns here, so `onEnd` runs once for each run.
    if (!getTimerStatus(event.timer)) return;
    const int left = timerSecondsLeft(event.timer);
    if (left > 0 && !(event.rules.endsEarly && event.rules.endsEarly())) return;
    // The countdown still counts as running here, so `onEnd` must not ask for this event's seconds
    // or countdown text: that would come back to this check and call it again.
    if (event.rules.onEnd) event.rules.onEnd();
    setTimerStatus(event.timer, false);
}

int eventSecondsLeft(int kind) {
    endEventIfOver(kind);
    return hasEventCountdown(kind) ? timerSecondsLeft(eventOf(kind).timer) : 0;
}

std::string eventCountdownText(int kind) {
    const int left = eventSecondsLeft(kind);
    if (left == 0) return MultiLanguage("Finished");
    // Hours beyond whole days: 190800 seconds are 2 days and 5 hours. With 12000 left there is no
    // whole day, and the text is "03:20".
    const int hours = left % kSecondsPerDay / kSecondsPerHour;
    if (left >= kSecondsPerDay) return format(MultiLanguage("%dd %dh"), left / kSecondsPerDay, hours);
    // Seconds are dropped, so the last minute reads "00:00" before "Finished" appears.
    return format("%.2d:%.2d", hours, left % kSecondsPerHour / kSecondsPerMinute);
}

std::vector<EventCollectable> grantEventRewardsForShift() {
    std::vector<EventCollectable> shown;
    // Table order is also the order of the gains in the returned list.
    for (const Event& event : kEvents) {
        if (event.rules.bankShift) event.rules.bankShift(shown);
    }
    return shown;
}
