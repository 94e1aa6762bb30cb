// What the game knows of the restaurant before its tables are read.
#include "restaurants/r14/t14_cfg.h"

namespace r14 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {502, 160}, {622, 72}, {772, 92}, {912, 163}, {1057, 240}, {1190, 314}, {1324, 384}, {1457, 454}, {1594, 406},
    {1718, 312}, {1837, 215}, {1988, 220}, {2131, 283}, {2269, 343}, {2406, 400}, {2556, 370}, {2684, 276}, {2808, 180},
    {2941, 80}, {3071, 141}, {3214, 207}, {3354, 270}, {3496, 337}, {3636, 406}, {3772, 472}, {3925, 472}, {4076, 476},
    {4224, 476}, {4334, 349}, {4493, 324}, {4655, 323},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1056, 468},
                              .previousButtonPos = {161, 93},
                              .nextButtonPos = {3799, 72},
                              .sightPos = {674, 252}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Sweet Powai"),
    .packMegabytes = 2.7f,
    .welcome = phrase("Welcome Chef! Let's prepare Cream Roll."),
    .cloud = {.items = 15, .recipes = 9},
    .map = &kMap,
};

}  // namespace r14
