// What the game knows of the restaurant before its tables are read.
#include "restaurants/r02/t2_cfg.h"

namespace r02 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {507, 194}, {628, 136}, {784, 124}, {937, 170}, {1089, 233}, {1244, 297}, {1399, 351}, {1554, 281}, {1725, 297},
    {1882, 378}, {2051, 425}, {2224, 439}, {2391, 423}, {2556, 377}, {2696, 306}, {2833, 232}, {2959, 127}, {3111, 104},
    {3256, 157}, {3409, 221}, {3566, 274},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1018, 505},
                              .previousButtonPos = {268, 282},
                              .nextButtonPos = {3213, 287},
                              .sightPos = {691, 252}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 20,
    .name = phrase("Burger"),
    .packMegabytes = 2.5f,
    .comesWithTheGame = true,
    .welcome = phrase("Welcome Chef! Let's make Burger."),
    .cloud = {.items = 15, .recipes = 7},
    .map = &kMap,
};

}  // namespace r02
