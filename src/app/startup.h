// What is loaded and stored at every start, behind the splash, and again on the restart after signing out.
#pragma once

// Set once the stored state is set up for this run; the restart clears it through the function below.
extern const bool& LoadDefaultPlistOnce;
void clearLoadDefaultPlistOnce();

// Loads the common sheets and the text table, then sets up the stored state: a new player's defaults, the keys that
// last for one run, and the restaurants that the collected keys open.
void InitDefaultConfiguration();

// For a driver that plays one run after another in one process, where the game plays one: the next start sets up the
// stored state and registers the game's sheets anew.
void forgetEarlierRun();

// What every screen does once a second: reads the game clock, and renews what a new day or month brings.
void readGameClockOnEveryScreen();
