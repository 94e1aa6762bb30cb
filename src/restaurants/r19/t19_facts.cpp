// What the game knows of the restaurant before its tables are read.
#include "restaurants/r19/t19_cfg.h"

namespace r19 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {539, 392}, {658, 314}, {782, 234}, {909, 160}, {1060, 135}, {1209, 200}, {1354, 267}, {1503, 332}, {1636, 394},
    {1770, 459}, {1916, 470}, {2031, 395}, {2162, 311}, {2310, 268}, {2469, 262}, {2628, 261}, {2783, 305}, {2926, 366},
    {3064, 427}, {3220, 493}, {3373, 489}, {3492, 408}, {3612, 332}, {3735, 263}, {3874, 255}, {4015, 291}, {4165, 345},
    {4306, 396}, {4431, 446}, {4559, 496}, {4694, 480},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1258, 486},
                              .previousButtonPos = {200, 276},
                              .nextButtonPos = {4546, 48},
                              .sightPos = {713, 390}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Meat Sizzler"),
    .packMegabytes = 3.6f,
    .welcome = phrase("Welcome Chef! Let's make Crab."),
    .cloud = {.items = 15, .recipes = 14},
    .map = &kMap,
};

}  // namespace r19
