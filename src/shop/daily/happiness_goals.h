// The day's three happiness goals: small things to do away from the game, each worth some coins once.
#pragma once

inline constexpr int kHappinessSlots = 3;
inline constexpr int kHappinessCoins = 100;

struct HappinessGoal {
    const char* icon;
    const char* text;
    int seconds;
};

// Draws three different goals, none of them done.
void CreateNewHappinessGoal();
const HappinessGoal& happinessGoalInSlot(int slot);

bool isHappinessGoalDone(int slot);
void markHappinessGoalDone(int slot);
// Whether any is left for today.
bool isHappinessGoalAvailable();
