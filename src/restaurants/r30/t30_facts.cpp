// What the game knows of the restaurant before its tables are read.
#include "restaurants/r30/t30_cfg.h"

namespace r30 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {504, 269}, {634, 170}, {775, 92}, {933, 91}, {1091, 92}, {1242, 146}, {1385, 213}, {1529, 282}, {1672, 351},
    {1817, 418}, {1960, 486}, {2117, 503}, {2242, 394}, {2367, 285}, {2507, 203}, {2653, 266}, {2797, 331},
    {2942, 397}, {3090, 459}, {3241, 415}, {3375, 319}, {3508, 225}, {3645, 136}, {3803, 122}, {3961, 122},
    {4120, 122}, {4277, 123}, {4430, 170}, {4576, 238}, {4718, 303}, {4869, 338},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1333, 425},
                              .previousButtonPos = {149, 196},
                              .nextButtonPos = {4114, 278},
                              .sightPos = {662, 276}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Fish Amok"),
    .packMegabytes = 2.6f,
    .welcome = phrase("Welcome Chef! Let's make Fish Amok."),
    .cloud = {.items = 17, .recipes = 16},
    .map = &kMap,
};

}  // namespace r30
