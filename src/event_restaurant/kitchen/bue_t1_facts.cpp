// What the game knows of the event restaurant before its tables are read. Its map is the build-up screen.
#include "event_restaurant/kitchen/bue_t1_cfg.h"
#include "state/level_state.h"

namespace bue {

constexpr RestaurantFacts kFacts{
    .truck = kEventTruck,
    .levels = 40,
    .name = phrase("Event Truck"),
    .packMegabytes = 8,
    .welcome = phrase("Welcome Chef! Let's make Burger."),
    .cloud = {.items = 15, .recipes = 10},
};

}  // namespace bue
