// What the game knows of the restaurant before its tables are read.
#include "restaurants/r42/t42_cfg.h"

namespace r42 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {239, 271}, {377, 211}, {516, 149}, {664, 112}, {810, 99}, {966, 111}, {1113, 163}, {1245, 240}, {1375, 320},
    {1505, 391}, {1638, 463}, {1784, 474}, {1932, 416}, {2056, 331}, {2194, 260}, {2352, 257}, {2507, 256},
    {2660, 260}, {2815, 260}, {2953, 314}, {3117, 310}, {3246, 246}, {3376, 181}, {3519, 108}, {3663, 136},
    {3796, 215}, {3922, 288}, {4060, 360}, {4237, 375}, {4378, 309}, {4521, 238}, {4658, 169}, {4803, 113}, {4953, 95},
    {5101, 123}, {5232, 196}, {5355, 277}, {5480, 371}, {5620, 440}, {5775, 436}, {5924, 433},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1068, 488},
                              .previousButtonPos = {302, 275},
                              .nextButtonPos = {5709, 63},
                              .sightPos = {686, 252}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 40,
    .name = phrase("Bean Bowl"),
    .packMegabytes = 3.0f,
    .welcome = phrase("Welcome Chef! Let's make Bean Bowl."),
    .cloud = {.items = 18, .recipes = 18},
    .map = &kMap,
};

}  // namespace r42
