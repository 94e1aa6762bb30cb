// What the game knows of the restaurant before its tables are read.
#include "restaurants/r20/t20_cfg.h"

namespace r20 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {507, 118}, {644, 182}, {784, 246}, {928, 315}, {1081, 387}, {1229, 448}, {1364, 368}, {1488, 262}, {1620, 149},
    {1762, 195}, {1919, 273}, {2056, 341}, {2189, 406}, {2334, 473}, {2484, 489}, {2621, 418}, {2742, 324},
    {2866, 228}, {2993, 130}, {3155, 92}, {3292, 179}, {3431, 235}, {3563, 308}, {3712, 347}, {3865, 348}, {4019, 348},
    {4167, 348}, {4324, 348}, {4465, 409}, {4579, 483}, {4723, 491},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {699, 437},
                              .previousButtonPos = {160, 109},
                              .nextButtonPos = {4491, 79},
                              .findChoosesAgain = false,
                              .sightPos = {877, 396}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Cutlet Rice"),
    .packMegabytes = 2.7f,
    .welcome = phrase("Welcome Chef! Let's make Cutlet."),
    .cloud = {.items = 14, .recipes = 8},
    .map = &kMap,
};

}  // namespace r20
