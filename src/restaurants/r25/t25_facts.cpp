// What the game knows of the restaurant before its tables are read.
#include "restaurants/r25/t25_cfg.h"

namespace r25 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {528, 264}, {643, 187}, {765, 107}, {910, 114}, {1047, 171}, {1181, 227}, {1320, 284}, {1457, 341}, {1599, 396},
    {1740, 363}, {1854, 275}, {1971, 187}, {2114, 214}, {2248, 278}, {2394, 309}, {2522, 234}, {2647, 156},
    {2794, 150}, {2934, 215}, {3069, 278}, {3203, 342}, {3336, 406}, {3483, 430}, {3607, 343}, {3760, 323},
    {3906, 368}, {4032, 282}, {4156, 198}, {4300, 237}, {4438, 294}, {4597, 334},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1129, 505},
                              .previousButtonPos = {169, 278},
                              .nextButtonPos = {4069, 300},
                              .sightPos = {688, 270}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("French Bread"),
    .packMegabytes = 3.4f,
    .welcome = phrase("Welcome Chef! Let's make French Bread."),
    .cloud = {.items = 15, .recipes = 10},
    .map = &kMap,
};

}  // namespace r25
