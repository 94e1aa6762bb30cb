// What the game knows of the restaurant before its tables are read.
#include "restaurants/r26/t26_cfg.h"

namespace r26 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {537, 98}, {668, 158}, {806, 220}, {940, 286}, {1073, 347}, {1206, 411}, {1352, 423}, {1466, 334}, {1578, 233},
    {1700, 146}, {1842, 197}, {1980, 258}, {2121, 317}, {2260, 374}, {2397, 435}, {2541, 477}, {2669, 401},
    {2782, 314}, {2900, 225}, {3014, 143}, {3153, 111}, {3291, 162}, {3426, 227}, {3561, 293}, {3696, 353},
    {3837, 364}, {3982, 359}, {4126, 346}, {4270, 336}, {4412, 343}, {4553, 427},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {833, 482},
                              .previousButtonPos = {130, 150},
                              .nextButtonPos = {4467, 17},
                              .sightPos = {643, 252}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Steak"),
    .packMegabytes = 3.1f,
    .welcome = phrase("Welcome Chef! Let's make Steak."),
    .cloud = {.items = 16, .recipes = 10},
    .map = &kMap,
};

}  // namespace r26
