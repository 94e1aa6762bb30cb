// What the game knows of the restaurant before its tables are read.
#include "restaurants/r29/t29_cfg.h"

namespace r29 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {523, 161}, {669, 235}, {807, 302}, {944, 368}, {1082, 429}, {1225, 383}, {1345, 293}, {1464, 205}, {1590, 114},
    {1751, 131}, {1899, 198}, {2037, 265}, {2179, 331}, {2317, 395}, {2465, 455}, {2614, 407}, {2773, 403},
    {2926, 387}, {3042, 303}, {3160, 210}, {3283, 119}, {3436, 145}, {3583, 211}, {3727, 278}, {3867, 340},
    {4003, 403}, {4144, 447}, {4275, 375}, {4414, 296}, {4566, 237}, {4728, 235},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {749, 501},
                              .previousButtonPos = {167, 63},
                              .nextButtonPos = {4476, 308},
                              .sightPos = {566, 312}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Easter Bento"),
    .packMegabytes = 3.2f,
    .welcome = phrase("Welcome Chef! Let's make Easter Bento."),
    .cloud = {.items = 17, .recipes = 14},
    .map = &kMap,
};

}  // namespace r29
