// Zado Zore Dudid, a game of pushing one's luck without an end date. Each round of a run deals four covered plates, of
// which one may be empty. The picks add up until they are claimed; the empty plate loses them unless the player pays.
#pragma once

#include <array>
#include <optional>

#include "events/event_registry.h"
#include "events/gifts.h"

inline constexpr int kPlateCount = 4;
inline constexpr int kLastRound = 40;
inline constexpr int kPlateRunPrice = 50;
// The run's one video is still unused.
inline constexpr const char* kKeyPlateVideoLeft = "IsLevelFailFreeAdPlay";

extern const EventRules kPickPlateRules;

// The daily free run.
bool hasFreePlateRun();
void PPEventFreePlayEnable(bool available);

// A run. Reaching the last round wins it.
void PPEventResetValues();
int PPEventGetLevel();
bool isJackpotRound(int round);
bool isPlateRunWon();
int plateContinuePrice();
// Adds a pick and moves on to the next round.
void collectPlate(Gift gift);
// The run's totals, in the order in which their types first came.
std::vector<Gift> collectedPlateGifts();

// The types that a run deals from, with what the other events still want.
std::vector<int> plateRewardPool();
// Nothing stands for the empty plate. A round that is continued has none.
using PlateDeal = std::array<std::optional<Gift>, kPlateCount>;
PlateDeal dealPlates(std::vector<int> pool, bool continued);
