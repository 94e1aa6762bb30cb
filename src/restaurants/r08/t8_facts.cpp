// What the game knows of the restaurant before its tables are read.
#include "restaurants/r08/t8_cfg.h"

namespace r08 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {549, 129}, {687, 189}, {819, 247}, {955, 308}, {1086, 366}, {1233, 432}, {1382, 471}, {1536, 438}, {1703, 463},
    {1844, 389}, {1977, 301}, {2123, 257}, {2289, 231}, {2418, 142}, {2579, 119}, {2718, 182}, {2869, 119}, {3031, 119},
    {3177, 190}, {3319, 257}, {3460, 318}, {3596, 382}, {3732, 440}, {3868, 503}, {4018, 508}, {4140, 414}, {4268, 319},
    {4399, 221}, {4529, 125}, {4693, 166}, {4870, 207},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {607, 528},
                              .previousButtonPos = {174, 20},
                              .nextButtonPos = {4483, 277},
                              .sightPos = {669, 270}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Crispy Chicken"),
    .packMegabytes = 3.1f,
    .welcome = phrase("Welcome Chef! Let's make Crispy Chicken."),
    .cloud = {.items = 15, .recipes = 10},
    .map = &kMap,
};

}  // namespace r08
