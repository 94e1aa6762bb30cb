// What the build-up event stores. Each level won earns a star, stars buy the resort's objects, and every star spent
// adds to the build progress, which pays four gifts on its way to 40. `truck` is the event restaurant.
#pragma once

#include "events/event_registry.h"

inline constexpr int kFullBuildProgress = 40;
inline constexpr int kMilestoneCount = 4;

extern const EventRules kBuildUpRules;

// Starts a run of the event, if the player has opened a new restaurant since the last call and none is running.
void activateBUEvent();
// Clears the resort, the first time it is called in a run.
void clearResortForNewRun();

// Stars in hand. The setter only raises them.
int getTruckTotalStar(int truck);
void setTruckTotalStar(int truck, int stars);
void DecTruckTotalStar(int truck, int amount);
void resetTruckTotalStar(int truck);

// The build progress. The setter only raises it.
int getTruckTotalCap(int truck);
void setTruckTotalCap(int truck, int progress);
void resetTruckTotalCap(int truck);

// Objects. Design 0 is not built.
int BUE_getObjectUpgradePrice(int truck, int object);
void BUE_setObjectUpgradePrice(int truck, int object, int price);
int BUE_getObjectUpgradeNo(int object);
void BUE_setObjectUpgradeNo(int object, int design);
bool BUE_isAllObjectUpgrade();
// Whether the stars in hand would build something.
bool canAffordAnObject();

// Milestones count from 1. Each gift is given once, not once in every run.
int milestoneProgress(int milestone);
bool isMilestoneCollected(int milestone);
void setMilestoneCollected(int milestone);
// The lowest that is reached and not collected; 0 for none.
int dueMilestone();

// The last level has been won.
bool areEventLevelsOver();
