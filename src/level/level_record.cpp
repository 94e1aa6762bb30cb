/*
 * Forwards to the two clearing functions and holds no state itself.
 */
#include "level/level_record.h"

#include "level/referee/level_result.h"
#include "level/screens/chosen_boosters.h"

void resetLevelRecord() {
    clearChosenBoosters();
    clearLevelResult();
}
