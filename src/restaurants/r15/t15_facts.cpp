// What the game knows of the restaurant before its tables are read.
#include "restaurants/r15/t15_cfg.h"

namespace r15 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {490, 359}, {622, 291}, {755, 226}, {894, 155}, {1043, 110}, {1203, 129}, {1351, 203}, {1493, 281}, {1630, 357},
    {1780, 424}, {1931, 469}, {2091, 473}, {2248, 449}, {2392, 383}, {2530, 293}, {2670, 205}, {2829, 150}, {2992, 152},
    {3151, 196}, {3295, 275}, {3438, 348}, {3585, 424}, {3751, 466}, {3921, 475}, {4090, 464}, {4249, 428}, {4409, 366},
    {4554, 292}, {4697, 213}, {4843, 135}, {5006, 105}, {5177, 129}, {5329, 211}, {5474, 296}, {5626, 377}, {5783, 424},
    {5944, 419}, {6095, 360}, {6228, 263}, {6361, 164}, {6513, 156},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1413, 492},
                              .previousButtonPos = {149, 191},
                              .nextButtonPos = {6328, 278},
                              .sightPos = {662, 372}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 40,
    .name = phrase("Taiyaki"),
    .packMegabytes = 3.5f,
    .welcome = phrase("Welcome Chef! Let's make Taiyaki."),
    .cloud = {.items = 17, .recipes = 16},
    .map = &kMap,
};

}  // namespace r15
