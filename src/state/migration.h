// One-time repairs of progress that was saved before levels had keys.
#pragma once

// At start-up: finishes every restaurant up to the furthest one played beyond its second level, and opens the next.
void checkOldFlowUserData(int migration);
// After a cloud restore: finishes a restaurant whose successor is already open.
void checkOldUnlockTruckData(int truck);
