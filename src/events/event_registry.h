// The ten events: which are switched on, how they are armed and ended, and what each has waiting. What differs from
// event to event is its EventRules, defined in its own folder and listed in event_registry.cpp. See docs/events.md.
#pragma once

#include <string>
#include <vector>

#include "events/level_rewards.h"

enum EventKind : int {
    kEventSignatureDish = 1,
    kEventTournament,
    kEventDeliveryBox,
    kEventLevel,
    kEventMiniGame,
    kEventBlossomPlant,
    kEventRollDice,
    kEventPickPlate,
    kEventMarket,
    kEventBuildUp,
};

// Where a tap on an event's thumb leads: a PopupId, an alert's message, or nowhere.
struct EventEntrance {
    int popup = 0;
    const char* refusal = nullptr;
};

// The refusal of an event that is over and has nothing waiting.
EventEntrance eventIsFinished();

// Every member may be left out.
struct EventRules {
    // Each time the event list is built.
    void (*activate)() = nullptr;
    // Without it, the event is listed while it is switched on.
    bool (*isListed)() = nullptr;
    EventEntrance (*entrance)() = nullptr;
    // Whether something waits to be collected.
    bool (*hasReward)() = nullptr;
    // Takes what a won shift has earned, and appends what the level complete screen should show of it.
    void (*bankShift)(std::vector<EventCollectable>& shown) = nullptr;
    // Whether the event is over although it has time left.
    bool (*endsEarly)() = nullptr;
    // Just before its countdown is stopped.
    void (*onEnd)() = nullptr;
};

// The switch. With `withCountdown`, the event's countdown must be running too.
bool isEventActive(int kind, bool withCountdown);
void setEventActive(int kind, bool active);

// What is known of each event.
const EventRules& eventRules(int kind);
std::string GetEventIconImage(int kind);
// The restaurant at which the event is introduced.
int GetEventUnlockTruckNum(int kind);
bool isEventExclamation(int kind);
bool hasEventCountdown(int kind);

// Arming.
void activateEvents();
// An event with a countdown runs once for each newly reached restaurant that finds it stopped. `truckKey` stores the
// restaurant last seen. True when a run has just begun: the caller then resets its progress.
bool armForNewRestaurant(EventKind kind, const char* truckKey);

// Countdowns. The end check stops one whose time is up, or whose event ends early; the switch stays on.
void endEventIfOver(int kind);
int eventSecondsLeft(int kind);
// "2d 5h", in the last day "03:20" (hours and minutes), and then "Finished". It runs the end check first.
std::string eventCountdownText(int kind);
