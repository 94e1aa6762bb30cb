// What the game knows of the restaurant before its tables are read.
#include "restaurants/r06/t6_cfg.h"

namespace r06 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {434, 233}, {554, 146}, {700, 85}, {853, 93}, {991, 152}, {1129, 212}, {1268, 273}, {1406, 335}, {1542, 395},
    {1687, 436}, {1825, 356}, {1978, 388}, {2130, 366}, {2287, 356}, {2434, 420}, {2577, 478}, {2724, 527}, {2870, 478},
    {3002, 384}, {3127, 288}, {3260, 190}, {3408, 124}, {3564, 100}, {3732, 113}, {3881, 168}, {4028, 231}, {4179, 296},
    {4333, 359}, {4484, 417}, {4633, 488}, {4794, 500}, {4954, 518}, {5098, 440}, {5237, 349}, {5382, 266}, {5532, 184},
    {5698, 181}, {5856, 225}, {6025, 289}, {6176, 355}, {6025, 490},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {635, 360},
                              .previousButtonPos = {121, 272},
                              .nextButtonPos = {5613, 290},
                              .thumbScale = 0.9f,
                              .sightPos = {822, 252}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 40,
    .name = phrase("Waffle Shop"),
    .packMegabytes = 3.1f,
    .welcome = phrase("Welcome Chef! Let's make Waffles."),
    .cloud = {.items = 15, .recipes = 10},
    .map = &kMap,
};

}  // namespace r06
