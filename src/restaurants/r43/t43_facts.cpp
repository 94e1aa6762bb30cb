// What the game knows of the restaurant before its tables are read.
#include "restaurants/r43/t43_cfg.h"

namespace r43 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {548, 147}, {689, 217}, {832, 286}, {968, 351}, {1104, 418}, {1253, 361}, {1390, 291}, {1521, 221}, {1669, 261},
    {1814, 333}, {1949, 400}, {2087, 471}, {2238, 483}, {2373, 414}, {2509, 340}, {2645, 269}, {2784, 196},
    {2923, 123}, {3062, 186}, {3199, 249}, {3337, 317}, {3478, 380}, {3618, 448}, {3773, 419}, {3905, 336},
    {4039, 242}, {4194, 285}, {4332, 354}, {4476, 422}, {4612, 463}, {4747, 390}, {4885, 310}, {5022, 228},
    {5160, 148}, {5312, 119}, {5459, 193}, {5598, 266}, {5734, 336}, {5878, 405}, {6017, 471}, {6173, 471},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {660, 427},
                              .previousButtonPos = {202, 96},
                              .nextButtonPos = {5957, 69},
                              .sightPos = {1003, 24}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 40,
    .name = phrase("Egg Kabab"),
    .packMegabytes = 3.8f,
    .welcome = phrase("Welcome Chef! Let's make Egg Kabab."),
    .cloud = {.items = 17, .recipes = 15},
    .map = &kMap,
};

}  // namespace r43
