// What the game knows of the restaurant before its tables are read.
#include "restaurants/r11/t11_cfg.h"

namespace r11 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {647, 117}, {792, 204}, {932, 288}, {1083, 375}, {1230, 462}, {1384, 425}, {1525, 344}, {1669, 270}, {1815, 210},
    {1968, 285}, {2108, 368}, {2252, 444}, {2408, 380}, {2548, 306}, {2690, 224}, {2830, 150}, {2974, 84}, {3142, 72},
    {3298, 124}, {3438, 196}, {3577, 276}, {3718, 350}, {3857, 434}, {4016, 439}, {4156, 355}, {4295, 268}, {4447, 192},
    {4599, 258}, {4743, 333}, {4884, 413}, {5060, 429},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {686, 505},
                              .previousButtonPos = {302, 9},
                              .nextButtonPos = {4827, 43},
                              .sightPos = {869, 366}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Bread Bowl"),
    .packMegabytes = 4.2f,
    .welcome = phrase("Welcome Chef! Let's make Bread Bowl."),
    .cloud = {.items = 13, .recipes = 11},
    .map = &kMap,
};

}  // namespace r11
