// What the game knows of the restaurant before its tables are read.
#include "restaurants/r34/t34_cfg.h"

namespace r34 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {554, 239}, {691, 123}, {873, 81}, {1072, 86}, {1230, 151}, {1388, 216}, {1538, 260}, {1700, 330}, {1848, 398},
    {2004, 466}, {2169, 413}, {2308, 314}, {2450, 215}, {2612, 98}, {2763, 111}, {2906, 178}, {3057, 254}, {3196, 312},
    {3340, 380}, {3481, 448}, {3621, 498}, {3777, 506}, {3918, 411}, {4059, 312}, {4203, 219}, {4363, 251},
    {4525, 305}, {4659, 366}, {4786, 441}, {4932, 500}, {5086, 500},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1281, 442},
                              .previousButtonPos = {205, 242},
                              .nextButtonPos = {4971, 106},
                              .sightPos = {718, 252}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Zaatar Roll"),
    .packMegabytes = 3.0f,
    .welcome = phrase("Welcome Chef! Let's make Zaatar Roll."),
    .cloud = {.items = 19, .recipes = 14},
    .map = &kMap,
};

}  // namespace r34
