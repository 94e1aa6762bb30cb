// What the game knows of the restaurant before its tables are read.
#include "restaurants/r27/t27_cfg.h"

namespace r27 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {951, 117}, {1101, 199}, {1251, 280}, {1402, 356}, {1553, 440}, {1728, 444}, {1882, 374}, {2013, 283}, {2177, 236},
    {2328, 296}, {2468, 386}, {2615, 487}, {2766, 427}, {2910, 346}, {3044, 259}, {3188, 173}, {3342, 117},
    {3509, 110}, {3665, 177}, {3808, 256}, {3955, 340}, {4101, 426}, {4257, 494}, {4414, 489}, {4555, 401},
    {4688, 302}, {4822, 201}, {4963, 286}, {5108, 369}, {5261, 454}, {5417, 449},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {845, 400},
                              .previousButtonPos = {162, 56},
                              .nextButtonPos = {5290, 85},
                              .sightPos = {1099, 294}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Ham Cheese HotDog"),
    .packMegabytes = 3.2f,
    .welcome = phrase("Welcome Chef! Let's make HotDog."),
    .cloud = {.items = 17, .recipes = 16},
    .map = &kMap,
};

}  // namespace r27
