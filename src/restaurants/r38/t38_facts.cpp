// What the game knows of the restaurant before its tables are read.
#include "restaurants/r38/t38_cfg.h"

namespace r38 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {447, 71}, {589, 72}, {726, 152}, {860, 231}, {987, 306}, {1121, 390}, {1255, 465}, {1407, 408}, {1525, 318},
    {1645, 225}, {1829, 234}, {1962, 299}, {2098, 366}, {2240, 429}, {2380, 495}, {2535, 505}, {2683, 442},
    {2804, 354}, {2918, 257}, {3038, 169}, {3174, 123}, {3317, 181}, {3457, 250}, {3592, 311}, {3727, 375},
    {3867, 439}, {4022, 480}, {4174, 464}, {4301, 381}, {4427, 293}, {4553, 210}, {4686, 131}, {4836, 164},
    {4976, 224}, {5111, 287}, {5246, 355}, {5385, 400}, {5513, 318}, {5644, 232}, {5787, 180}, {5927, 213},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {694, 447},
                              .previousButtonPos = {108, 28},
                              .nextButtonPos = {5699, 280},
                              .sightPos = {573, 192}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 40,
    .name = phrase("Fish Sizzler"),
    .packMegabytes = 3.0f,
    .welcome = phrase("Welcome Chef! Let's make FishSizzler."),
    .cloud = {.items = 16, .recipes = 13},
    .map = &kMap,
};

}  // namespace r38
