// What the game knows of the restaurant before its tables are read.
#include "restaurants/r36/t36_cfg.h"

namespace r36 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {596, 94}, {743, 160}, {895, 229}, {1044, 296}, {1195, 362}, {1347, 430}, {1498, 495}, {1662, 471}, {1797, 375},
    {1931, 275}, {2068, 181}, {2229, 131}, {2393, 162}, {2545, 234}, {2697, 303}, {2848, 370}, {3004, 444},
    {3156, 497}, {3328, 489}, {3476, 403}, {3577, 250}, {3687, 108}, {3854, 105}, {4018, 126}, {4173, 189},
    {4327, 252}, {4488, 314}, {4653, 355}, {4818, 348}, {4979, 338}, {5126, 338},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {882, 530},
                              .previousButtonPos = {150, 8},
                              .nextButtonPos = {5223, 132},
                              .sightPos = {663, 252}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Moon Fill"),
    .packMegabytes = 2.9f,
    .welcome = phrase("Welcome Chef! Let's make MoonFill."),
    .cloud = {.items = 18, .recipes = 25},
    .map = &kMap,
};

}  // namespace r36
