// What the game knows of the restaurant before its tables are read.
#include "restaurants/r18/t18_cfg.h"

namespace r18 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {451, 308}, {568, 200}, {704, 104}, {861, 92}, {1028, 92}, {1195, 126}, {1345, 195}, {1495, 267}, {1643, 337},
    {1790, 406}, {1933, 474}, {2094, 516}, {2223, 413}, {2350, 299}, {2486, 203}, {2643, 260}, {2796, 329}, {2952, 400},
    {3105, 463}, {3258, 404}, {3393, 307}, {3529, 209}, {3672, 129}, {3845, 121}, {4012, 121}, {4172, 123}, {4342, 136},
    {4497, 202}, {4643, 271}, {4797, 340}, {4926, 395},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1327, 506},
                              .previousButtonPos = {506, 273},
                              .nextButtonPos = {4304, 286},
                              .sightPos = {893, 252}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Kofta"),
    .packMegabytes = 2.9f,
    .welcome = phrase("Welcome Chef! Let's make Kofta."),
    .cloud = {.items = 16, .recipes = 18},
    .map = &kMap,
};

}  // namespace r18
