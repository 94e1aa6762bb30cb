// What the game knows of the restaurant before its tables are read.
#include "restaurants/r04/t4_cfg.h"

namespace r04 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {461, 428}, {581, 336}, {708, 240}, {846, 164}, {993, 124}, {1155, 104}, {1313, 116}, {1469, 153}, {1615, 204},
    {1752, 267}, {1889, 344}, {2031, 409}, {2177, 454}, {2325, 423}, {2463, 352}, {2606, 278}, {2746, 211}, {2901, 168},
    {3060, 200}, {3206, 258}, {3347, 320}, {3493, 387}, {3646, 445}, {3807, 445}, {3951, 368}, {4073, 259}, {4200, 163},
    {4351, 213}, {4489, 286}, {4625, 362}, {4764, 468},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1421, 503},
                              .previousButtonPos = {125, 308},
                              .nextButtonPos = {4685, 58},
                              .sightPos = {740, 342}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Chicken"),
    .packMegabytes = 2.3f,
    .welcome = phrase("Welcome Chef! Let's make Chicken."),
    .cloud = {.items = 12, .recipes = 9},
    .map = &kMap,
};

}  // namespace r04
