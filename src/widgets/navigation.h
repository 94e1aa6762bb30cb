// The ways from one screen to another.
#pragma once

#include "engine/scene/node.h"

// showLoadingScreen sets it.
extern const bool& isNavigateToLevelScreen;  // The coming scene is a world map, not a kitchen.

// Covers `parent` with the loading overlay; the caller changes the scene when it sees fit.
void showLoadingScreen(engine::Node* parent, int z, bool towardsMap);

// For a restaurant that the catalog does not list, says so in an alert over `from` and answers false.
bool ensureRestaurantIsBuilt(int truck, engine::Node* from);

// These change the scene, at once or with a fade of that many seconds.
void RedirectToWorld(int truck, float fadeSeconds = 0);
// The furthest restaurant that is open and installed.
void RedirectToRunningWorld();
// RunningTruck's kitchen, for WhichLevel and WhichSubLevel.
void RedirectToKitchen();
