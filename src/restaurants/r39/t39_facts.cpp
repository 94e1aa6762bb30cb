// What the game knows of the restaurant before its tables are read.
#include "restaurants/r39/t39_cfg.h"

namespace r39 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {469, 137}, {609, 231}, {748, 334}, {907, 397}, {1090, 397}, {1255, 343}, {1390, 273}, {1522, 193}, {1658, 121},
    {1805, 87}, {1985, 120}, {2131, 190}, {2286, 274}, {2438, 356}, {2591, 433}, {2747, 469}, {2905, 489}, {3092, 472},
    {3239, 426}, {3367, 365}, {3506, 288}, {3649, 211}, {3795, 167}, {3963, 180}, {4119, 239}, {4265, 332},
    {4410, 412}, {4561, 484}, {4745, 494}, {4917, 475}, {5082, 426}, {5224, 357}, {5372, 291}, {5507, 220},
    {5647, 150}, {5793, 81}, {5941, 122}, {6090, 205}, {6225, 285}, {6357, 363}, {6506, 403},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {252, 473},
                              .previousButtonPos = {132, 69},
                              .nextButtonPos = {6395, 31},
                              .sightPos = {597, 348}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 40,
    .name = phrase("SeaFood"),
    .packMegabytes = 3.3f,
    .welcome = phrase("Welcome Chef! Let's make SeaFood."),
    .cloud = {.items = 17, .recipes = 16},
    .map = &kMap,
};

}  // namespace r39
