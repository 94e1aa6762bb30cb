// What the game knows of the restaurant before its tables are read.
#include "restaurants/r45/t45_cfg.h"

namespace r45 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {443, 361}, {575, 283}, {711, 205}, {859, 121}, {1007, 80}, {1153, 150}, {1293, 219}, {1428, 290}, {1576, 356},
    {1719, 424}, {1883, 474}, {2055, 492}, {2239, 483}, {2390, 410}, {2535, 329}, {2682, 240}, {2837, 179},
    {3005, 165}, {3151, 210}, {3294, 287}, {3433, 370}, {3564, 431}, {3714, 477}, {3885, 490}, {4053, 468},
    {4209, 429}, {4362, 355}, {4514, 273}, {4669, 189}, {4815, 119}, {4995, 86}, {5142, 91}, {5278, 154}, {5410, 232},
    {5548, 311}, {5710, 376}, {5893, 396}, {6052, 333}, {6192, 230}, {6333, 127}, {6492, 175},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1391, 500},
                              .previousButtonPos = {153, 7},
                              .nextButtonPos = {6257, 262},
                              .sightPos = {627, 360}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 40,
    .name = phrase("Baked Meal"),
    .packMegabytes = 3.4f,
    .welcome = phrase("Welcome Chef! Let's make Shrimp."),
    .cloud = {.items = 17, .recipes = 36},
    .map = &kMap,
};

}  // namespace r45
