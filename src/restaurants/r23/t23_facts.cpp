// What the game knows of the restaurant before its tables are read.
#include "restaurants/r23/t23_cfg.h"

namespace r23 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {402, 220}, {542, 159}, {694, 114}, {852, 112}, {1016, 117}, {1178, 123}, {1337, 173}, {1481, 243}, {1626, 318},
    {1779, 393}, {1931, 460}, {2085, 412}, {2198, 288}, {2323, 181}, {2480, 194}, {2622, 275}, {2761, 349},
    {2922, 394}, {3081, 359}, {3246, 347}, {3399, 400}, {3552, 455}, {3713, 489}, {3867, 478}, {4018, 426},
    {4145, 326}, {4265, 217}, {4401, 130}, {4555, 154}, {4701, 233}, {4848, 311}, {4994, 393}, {5140, 458},
    {5307, 445}, {5460, 385}, {5595, 295}, {5727, 200}, {5874, 117}, {6040, 102}, {6205, 114}, {6375, 230},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1244, 497},
                              .previousButtonPos = {199, 306},
                              .nextButtonPos = {5963, 217},
                              .findChoosesAgain = false,
                              .sightPos = {586, 252}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 40,
    .name = phrase("Christmas Pie"),
    .packMegabytes = 3.5f,
    .welcome = phrase("Welcome Chef! Let's make Christmas Pie."),
    .cloud = {.items = 17, .recipes = 21},
    .map = &kMap,
};

}  // namespace r23
