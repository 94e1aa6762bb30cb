// What the game knows of the restaurant before its tables are read.
#include "restaurants/r07/t7_cfg.h"

namespace r07 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {628, 295}, {773, 370}, {911, 435}, {1048, 496}, {1189, 495}, {1332, 490}, {1480, 460}, {1601, 365}, {1731, 276},
    {1869, 196}, {2006, 123}, {2156, 95}, {2328, 99}, {2476, 145}, {2623, 215}, {2756, 285}, {2895, 344}, {3047, 411},
    {3203, 448}, {3346, 364}, {3472, 274}, {3604, 181}, {3738, 116}, {3905, 102}, {4072, 141}, {4229, 197}, {4395, 267},
    {4545, 330}, {4689, 401}, {4840, 461}, {4984, 500}, {5143, 474}, {5291, 396}, {5432, 299}, {5582, 202}, {5768, 123},
    {5948, 113}, {6120, 153}, {6265, 221}, {6411, 291}, {6562, 401},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {689, 539},
                              .previousButtonPos = {140, 117},
                              .nextButtonPos = {6049, 290},
                              .sightPos = {773, 24}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 40,
    .name = phrase("Omlet"),
    .packMegabytes = 3.4f,
    .welcome = phrase("Welcome Chef! Let's make Omlet."),
    .cloud = {.items = 14, .recipes = 10},
    .map = &kMap,
};

}  // namespace r07
