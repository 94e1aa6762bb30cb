// What a won shift earns in the running events.
#pragma once

#include <string>
#include <vector>

struct EventCollectable {
    std::string picture;
    int count = 0;
};

// Hands the shift's event counters to their events and draws the other events' gifts. Returns what to show.
std::vector<EventCollectable> grantEventRewardsForShift();
