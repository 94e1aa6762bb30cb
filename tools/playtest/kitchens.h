// Getting into a kitchen, for steps, commands and tests.
#pragma once

class Kitchen;

namespace playtest {

// Raises every unlocked item of the restaurant to its last level. The event restaurant sells no upgrades.
void upgradeKitchen(int truck);
// Sets out a shift on the progress as it stands and sends the game to its kitchen, which is built in a frame to come:
// the first of its life can be watched.
void startShift(int truck, int level, int shift);
// Opens a shift on the progress as it stands, and returns as soon as the kitchen is up. `level` is local.
void openShift(int truck, int level, int shift);
// Runs until the customers start to come and taps count.
void waitForCustomers();
// A kitchen as it is at its busiest: the progress of a player at its last level, every item raised to its last level,
// and the first shift of that level open with its customers coming.
void openLastLevelFullyUpgraded(int truck);
// The running one; fails when there is none.
Kitchen& kitchen();

}  // namespace playtest
