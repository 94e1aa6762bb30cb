// What the game knows of the restaurant before its tables are read.
#include "restaurants/r05/t5_cfg.h"

namespace r05 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {493, 397}, {598, 282}, {717, 166}, {879, 126}, {1071, 118}, {1251, 121}, {1416, 149}, {1573, 178}, {1730, 196},
    {1893, 188}, {2051, 201}, {2210, 201}, {2372, 182}, {2531, 151}, {2694, 125}, {2862, 137}, {3010, 199}, {3117, 327},
    {3245, 431}, {3392, 483}, {3565, 496}, {3736, 464}, {3884, 366}, {4024, 273}, {4167, 176}, {4302, 97}, {4476, 115},
    {4643, 207}, {4804, 293}, {4954, 368}, {5088, 258},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {766, 519},
                              .previousButtonPos = {142, 303},
                              .nextButtonPos = {4456, 302},
                              .sightPos = {775, 264}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Puff"),
    .packMegabytes = 2.9f,
    .welcome = phrase("Welcome Chef! Let's make Puff Pastry."),
    .cloud = {.items = 10, .recipes = 8},
    .map = &kMap,
};

}  // namespace r05
