// The stars that the event restaurant's levels earn and its building spends.
#pragma once

#include "foundation/stored.h"

inline int getTruckTotalStar(int truck) {
    return engine::store().getInt(engine::format("EventTruck_%d_Star", truck));
}
