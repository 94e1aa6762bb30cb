// What the game knows of the restaurant before its tables are read.
#include "restaurants/r09/t9_cfg.h"

namespace r09 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {469, 199}, {610, 111}, {784, 83}, {961, 97}, {1134, 144}, {1290, 220}, {1444, 294}, {1597, 358}, {1778, 362},
    {1938, 298}, {2108, 350}, {2248, 425}, {2419, 353}, {2544, 237}, {2709, 153}, {2893, 194}, {3048, 264}, {3205, 336},
    {3368, 368}, {3504, 267}, {3632, 170}, {3800, 141}, {3967, 135}, {4133, 166}, {4286, 232}, {4431, 295}, {4568, 353},
    {4710, 414}, {4846, 474}, {4985, 488}, {5156, 488},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1120, 388},
                              .previousButtonPos = {121, 166},
                              .nextButtonPos = {4864, 87},
                              .sightPos = {634, 252}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Cutlet"),
    .packMegabytes = 2.9f,
    .welcome = phrase("Welcome Chef! Let's make Cutlet."),
    .cloud = {.items = 14, .recipes = 8},
    .map = &kMap,
};

}  // namespace r09
