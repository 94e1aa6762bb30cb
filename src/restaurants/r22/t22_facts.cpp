// What the game knows of the restaurant before its tables are read.
#include "restaurants/r22/t22_cfg.h"

namespace r22 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {595, 74}, {727, 157}, {853, 243}, {987, 325}, {1142, 329}, {1276, 243}, {1412, 160}, {1548, 232}, {1680, 308},
    {1815, 400}, {1955, 478}, {2096, 394}, {2225, 313}, {2362, 230}, {2493, 148}, {2648, 106}, {2805, 107},
    {2968, 112}, {3111, 195}, {3246, 284}, {3391, 365}, {3543, 458}, {3696, 439}, {3827, 354}, {3967, 275},
    {4102, 187}, {4241, 264}, {4374, 347}, {4510, 428}, {4652, 498}, {4816, 484},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {987, 502},
                              .previousButtonPos = {231, 111},
                              .nextButtonPos = {4620, 101},
                              .findChoosesAgain = false,
                              .sightPos = {702, 258}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Pie"),
    .packMegabytes = 4.5f,
    .welcome = phrase("Welcome Chef! Let's make Pie."),
    .cloud = {.items = 18, .recipes = 9},
    .map = &kMap,
};

}  // namespace r22
