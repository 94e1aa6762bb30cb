// The player's progress, one stored key for each fact. `truck` is a restaurant (1-46, or kEventTruck) and `level` a
// local level unless it says global. Global numbers count the levels of all restaurants in unlock order.
#pragma once

#include <vector>

#include "state/level_state.h"
#include "state/registry.h"

enum TruckStatus : int { kTruckLocked, kTruckOpen };

enum KeyState : int {
    kKeyNone,
    kKeyEarned,     // Not yet flown into its box on the map.
    kKeyInBox,      // Flown in on a key station's own level, whose box is still closed.
    kKeyCollected,  // On a key station's level: the box is open.
};

// Restaurants.
void setTruckStatus(int truck, int status);
int getTruckStatus(int truck);
void setTruckLevels(int truck, int count);
int getTruckLevels(int truck);
// The number of levels that the game ships for a restaurant; getTruckLevels reads its stored copy.
int shippedLevelCount(int truck);
int getTruckIndex(int truck);
// The global number of the level before the restaurant's first; 0 for the event restaurant.
int getLevelNumPref(int truck);
// WhichLevel as a local level of RunningTruck.
int runningLocalLevel();

// Levels.
void setTruckSubLevel(int truck, int level, int shiftsPlayed);
int getTruckSubLevel(int truck, int level);
void setLevelKeyAnim(int truck, int level, int keyState);
int getLevelKeyAnim(int truck, int level);

// How far the player has come. The reach level only rises, and never past the restaurant's last level.
void setReachLevel(int truck, int level);
int getReachLevelLocal(int truck);
int getReachLevel(int truck);  // Global.
int getReachTruck();
int getReachLevelGlobal();

// Keys. Every level of the restaurants before the furthest open one counts as collected.
int getTruckCollectedKeys(int truck);
int getAllCollectedKeys();
int getRequiredKeyToUnlockTruck(int truck);
int getTotalKeys();

// Items and recipes. A level of 0 or less is locked.
void setItemUnlockLevel(int truck, int item, int globalLevel);
int getItemUnlockLevel(int truck, int item, int upgrade = 1);
void setItemLevel(int truck, int item, int level);
// A stored level beyond the item's last upgrade is lowered to it.
int getItemLevel(int truck, int item);
void setItemUpgradeLevel(int truck, int item, int first, int second, int third, int levelBase);
int getItemUpgradeLevel(int truck, int item, int upgrade);

int getUserBaseCountry();
