// What the game knows of the restaurant before its tables are read.
#include "restaurants/r10/t10_cfg.h"

namespace r10 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {453, 297}, {577, 205}, {698, 115}, {847, 83}, {1009, 86}, {1173, 103}, {1325, 170}, {1471, 238}, {1609, 309},
    {1748, 372}, {1885, 439}, {2041, 487}, {2183, 432}, {2309, 328}, {2451, 218}, {2611, 225}, {2759, 298}, {2900, 369},
    {3040, 432}, {3195, 431}, {3328, 344}, {3450, 253}, {3579, 157}, {3735, 100}, {3891, 96}, {4041, 99}, {4196, 98},
    {4356, 114}, {4512, 168}, {4654, 241}, {4823, 329},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1259, 467},
                              .previousButtonPos = {116, 290},
                              .nextButtonPos = {4314, 283},
                              .sightPos = {629, 294}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Meat"),
    .packMegabytes = 2.6f,
    .welcome = phrase("Welcome Chef! Let's make Meat."),
    .cloud = {.items = 15, .recipes = 11},
    .map = &kMap,
};

}  // namespace r10
