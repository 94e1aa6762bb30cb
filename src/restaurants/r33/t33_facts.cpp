// What the game knows of the restaurant before its tables are read.
#include "restaurants/r33/t33_cfg.h"

namespace r33 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {754, 84}, {881, 165}, {1002, 239}, {1126, 316}, {1247, 387}, {1373, 459}, {1520, 431}, {1631, 341}, {1743, 246},
    {1871, 184}, {1995, 247}, {2120, 308}, {2247, 367}, {2374, 429}, {2505, 495}, {2658, 500}, {2800, 461},
    {2912, 375}, {3021, 284}, {3133, 200}, {3255, 122}, {3393, 150}, {3521, 210}, {3646, 269}, {3770, 328},
    {3900, 381}, {4042, 381}, {4184, 381}, {4327, 381}, {4469, 380}, {4614, 379},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {860, 480},
                              .previousButtonPos = {362, 5},
                              .nextButtonPos = {4719, 202},
                              .sightPos = {683, 312}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Tagine lamb"),
    .packMegabytes = 2.5f,
    .welcome = phrase("Welcome Chef! Let's make Tagine lamb."),
    .cloud = {.items = 15, .recipes = 10},
    .map = &kMap,
};

}  // namespace r33
