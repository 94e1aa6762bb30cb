// What the game knows of the restaurant before its tables are read.
#include "restaurants/r32/t32_cfg.h"

namespace r32 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {592, 254}, {721, 161}, {849, 76}, {1002, 82}, {1157, 123}, {1311, 198}, {1459, 267}, {1612, 341}, {1764, 412},
    {1906, 476}, {2060, 478}, {2223, 466}, {2358, 369}, {2501, 260}, {2634, 167}, {2779, 208}, {2932, 278},
    {3076, 340}, {3217, 403}, {3360, 468}, {3520, 452}, {3648, 368}, {3781, 281}, {3926, 252}, {4069, 304},
    {4199, 354}, {4329, 411}, {4469, 467}, {4623, 490}, {4785, 487}, {4940, 485},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1290, 416},
                              .previousButtonPos = {254, 177},
                              .nextButtonPos = {4653, 100},
                              .sightPos = {767, 252}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Cheese Balls"),
    .packMegabytes = 3.2f,
    .welcome = phrase("Welcome Chef! Let's make Chicken Cheese Balls."),
    .cloud = {.items = 16, .recipes = 10},
    .map = &kMap,
};

}  // namespace r32
