// What the game knows of the restaurant before its tables are read.
#include "restaurants/r46/t46_cfg.h"

namespace r46 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {628, 139}, {765, 205}, {898, 264}, {1030, 326}, {1158, 385}, {1289, 447}, {1418, 375}, {1532, 285}, {1646, 194},
    {1769, 115}, {1915, 134}, {2049, 199}, {2181, 262}, {2316, 327}, {2451, 393}, {2583, 456}, {2722, 412},
    {2864, 385}, {3005, 412}, {3129, 332}, {3257, 254}, {3385, 183}, {3524, 145}, {3660, 200}, {3792, 254},
    {3925, 307}, {4059, 361}, {4193, 414}, {4330, 459}, {4475, 461}, {4616, 461}, {4724, 359}, {4846, 278},
    {4983, 229}, {5134, 220}, {5281, 256}, {5411, 325}, {5547, 360}, {5687, 360}, {5832, 360}, {5993, 360},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {792, 447},
                              .previousButtonPos = {267, 70},
                              .nextButtonPos = {5481, 6},
                              .sightPos = {606, 372}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 40,
    .name = phrase("Sour Pork"),
    .packMegabytes = 3.2f,
    .welcome = phrase("Welcome Chef! Let's make Sour Pork."),
    .cloud = {.items = 15, .recipes = 18},
    .map = &kMap,
};

}  // namespace r46
