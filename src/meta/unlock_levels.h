// The global levels from which the map's display offers each feature.
#pragma once

inline constexpr int kTeamLevel = 11;
inline constexpr int kHappinessGoalLevel = 22;
inline constexpr int kDailyTaskLevel = 22;
inline constexpr int kSpinWheelLevel = 25;
inline constexpr int kMiniGameLevel = 30;
