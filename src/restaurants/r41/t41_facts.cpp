// What the game knows of the restaurant before its tables are read.
#include "restaurants/r41/t41_cfg.h"

namespace r41 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {567, 74}, {702, 141}, {838, 209}, {973, 276}, {1106, 341}, {1247, 411}, {1396, 471}, {1532, 416}, {1667, 342},
    {1796, 276}, {1933, 352}, {2077, 435}, {2233, 442}, {2380, 400}, {2525, 359}, {2683, 378}, {2837, 410},
    {2978, 442}, {3131, 481}, {3287, 484}, {3433, 421}, {3567, 352}, {3699, 284}, {3832, 222}, {3978, 228},
    {4105, 292}, {4240, 368}, {4378, 444}, {4527, 509}, {4680, 496}, {4829, 424}, {4962, 352}, {5087, 285},
    {5218, 216}, {5359, 140}, {5511, 94}, {5657, 118}, {5804, 177}, {5942, 232}, {6086, 283}, {6256, 282},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {775, 501},
                              .previousButtonPos = {204, 24},
                              .nextButtonPos = {5430, 264},
                              .sightPos = {687, 246}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 40,
    .name = phrase("BBQ Noodles"),
    .packMegabytes = 3.2f,
    .welcome = phrase("Welcome Chef! Let's make BBQ Noodles."),
    .cloud = {.items = 15, .recipes = 14},
    .map = &kMap,
};

}  // namespace r41
