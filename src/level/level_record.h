// What one level leaves behind for the next: its chosen boosters (level/screens/chosen_boosters.h) and its result
// (level/referee/level_result.h). Whoever opens a level empties them first.
#pragma once

// No booster chosen or recommended, and the goal and the combo of the result back to nothing. The earned coins and the
// fail reason keep their values.
void resetLevelRecord();
