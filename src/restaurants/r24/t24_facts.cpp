// What the game knows of the restaurant before its tables are read.
#include "restaurants/r24/t24_cfg.h"

namespace r24 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {553, 146}, {705, 217}, {851, 286}, {989, 349}, {1135, 418}, {1295, 476}, {1429, 386}, {1554, 278}, {1676, 169},
    {1830, 196}, {1969, 268}, {2108, 330}, {2247, 398}, {2383, 463}, {2538, 497}, {2682, 436}, {2807, 343},
    {2926, 255}, {3053, 156}, {3209, 119}, {3354, 184}, {3488, 249}, {3625, 314}, {3769, 373}, {3917, 378},
    {4070, 379}, {4221, 379}, {4379, 379}, {4523, 425}, {4669, 474}, {4812, 476},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {802, 495},
                              .previousButtonPos = {214, 181},
                              .nextButtonPos = {4588, 102},
                              .findChoosesAgain = false,
                              .sightPos = {619, 294}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Cutlet"),
    .packMegabytes = 2.2f,
    .welcome = phrase("Welcome Chef! Let's make Cutlet."),
    .cloud = {.items = 14, .recipes = 10},
    .map = &kMap,
};

}  // namespace r24
