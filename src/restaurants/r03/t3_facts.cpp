// What the game knows of the restaurant before its tables are read.
#include "restaurants/r03/t3_cfg.h"

namespace r03 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {518, 112}, {668, 189}, {814, 257}, {982, 302}, {1139, 240}, {1292, 144}, {1457, 194}, {1619, 259}, {1761, 320},
    {1912, 384}, {2068, 433}, {2229, 451}, {2412, 428}, {2572, 358}, {2704, 256}, {2843, 176}, {3027, 161}, {3194, 232},
    {3351, 303}, {3488, 369}, {3658, 317}, {3781, 201}, {3953, 137}, {4129, 194}, {4285, 264}, {4441, 335}, {4606, 381},
    {4780, 376}, {4960, 370}, {5142, 400}, {5303, 470},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {627, 432},
                              .previousButtonPos = {218, 84},
                              .nextButtonPos = {4723, 2},
                              .sightPos = {810, 336}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Sweet Cake"),
    .packMegabytes = 2.8f,
    .welcome = phrase("Welcome Chef! Let's make Cake."),
    .cloud = {.items = 14, .recipes = 9},
    .map = &kMap,
};

}  // namespace r03
