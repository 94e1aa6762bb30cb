// What the game knows of the restaurant before its tables are read.
#include "restaurants/r35/t35_cfg.h"

namespace r35 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {517, 118}, {648, 176}, {778, 234}, {910, 288}, {1057, 284}, {1177, 202}, {1303, 140}, {1438, 181}, {1569, 236},
    {1703, 293}, {1835, 348}, {1972, 400}, {2111, 433}, {2254, 445}, {2396, 430}, {2529, 380}, {2649, 299},
    {2768, 215}, {2905, 163}, {3051, 176}, {3190, 235}, {3320, 295}, {3452, 358}, {3604, 357}, {3712, 264},
    {3819, 169}, {3963, 143}, {4101, 188}, {4233, 248}, {4364, 304}, {4511, 362},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {754, 462},
                              .previousButtonPos = {103, 100},
                              .nextButtonPos = {4025, 317},
                              .sightPos = {568, 252}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Omlet Bbang"),
    .packMegabytes = 3.1f,
    .welcome = phrase("Welcome Chef! Let's make Omlet Bbang."),
    .cloud = {.items = 16, .recipes = 13},
    .map = &kMap,
};

}  // namespace r35
