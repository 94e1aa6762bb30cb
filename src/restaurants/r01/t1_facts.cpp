// What the game knows of the restaurant before its tables are read.
#include "restaurants/r01/t1_cfg.h"
#include "widgets/screen.h"

namespace r01 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {337, 243}, {491, 320}, {638, 384}, {783, 448}, {951, 490}, {1115, 451}, {1245, 355}, {1376, 261}, {1528, 186},
    {1688, 224}, {1830, 267},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {456, 499},
                              .previousButtonPos = kParked,
                              .nextButtonPos = {1957, 234},
                              .hintThumbIndex = 1,
                              .keyFlyRightEdge = 1136,
                              .autoPopupHintGate = true,
                              .sightPos = {584, 24}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 10,
    .name = phrase("Sweet Bread"),
    .packMegabytes = 2.5f,
    .comesWithTheGame = true,
    .welcome = phrase("Welcome Chef! Let's make a Sweet Cake."),
    .cloud = {.items = 9, .recipes = 6},
    .map = &kMap,
};

}  // namespace r01
