// Which events are switched on.
#pragma once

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

// With `withCountdown`, the event's countdown must be running too.
bool isEventActive(int kind, bool withCountdown);
void setEventActive(int kind, bool active);
// The restaurant at which the event is introduced.
int GetEventUnlockTruckNum(int kind);
