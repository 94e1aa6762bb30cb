// What the game knows of the restaurant before its tables are read.
#include "restaurants/r12/t12_cfg.h"

namespace r12 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {599, 289}, {730, 218}, {877, 146}, {1029, 72}, {1204, 77}, {1364, 142}, {1507, 226}, {1663, 321}, {1813, 408},
    {1959, 450}, {2106, 370}, {2252, 287}, {2410, 195}, {2547, 263}, {2686, 348}, {2828, 409}, {2984, 339}, {3119, 278},
    {3274, 210}, {3408, 278}, {3555, 366}, {3708, 309}, {3853, 239}, {4013, 165}, {4188, 160}, {4367, 162}, {4539, 220},
    {4713, 280}, {4898, 290}, {5078, 293}, {5227, 389},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1437, 471},
                              .previousButtonPos = {258, 318},
                              .nextButtonPos = {4373, 306},
                              .sightPos = {771, 294}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Chicken Combo"),
    .packMegabytes = 3.0f,
    .welcome = phrase("Welcome Chef! Let's make Crispy Chicken."),
    .cloud = {.items = 13, .recipes = 11},
    .map = &kMap,
};

}  // namespace r12
