// What the game knows of the restaurant before its tables are read.
#include "restaurants/r40/t40_cfg.h"

namespace r40 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {508, 323}, {638, 223}, {769, 124}, {927, 124}, {1079, 170}, {1226, 236}, {1371, 303}, {1517, 368}, {1661, 433},
    {1806, 500}, {1959, 461}, {2090, 367}, {2220, 270}, {2347, 177}, {2505, 173}, {2649, 243}, {2795, 313},
    {2939, 381}, {3083, 451}, {3230, 519}, {3364, 435}, {3494, 339}, {3624, 241}, {3756, 143}, {3915, 125},
    {4071, 137}, {4216, 204}, {4362, 270}, {4508, 335}, {4654, 401}, {4800, 468}, {4957, 478}, {5084, 372},
    {5209, 265}, {5336, 158}, {5490, 182}, {5636, 249}, {5783, 316}, {5927, 382}, {6073, 447}, {6210, 470},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1230, 479},
                              .previousButtonPos = {171, 221},
                              .nextButtonPos = {6144, 37},
                              .sightPos = {684, 318}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 40,
    .name = phrase("Grilled Steak"),
    .packMegabytes = 3.8f,
    .welcome = phrase("Welcome Chef! Let's make Grilled Steak."),
    .cloud = {.items = 17, .recipes = 11},
    .map = &kMap,
};

}  // namespace r40
