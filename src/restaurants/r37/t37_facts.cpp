// What the game knows of the restaurant before its tables are read.
#include "restaurants/r37/t37_cfg.h"

namespace r37 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {565, 359}, {664, 258}, {768, 168}, {891, 102}, {1025, 113}, {1153, 177}, {1272, 249}, {1386, 320}, {1628, 396},
    {1745, 333}, {1855, 256}, {1974, 193}, {2112, 151}, {2244, 145}, {2377, 175}, {2507, 223}, {2643, 272},
    {2780, 286}, {2929, 272}, {3064, 243}, {3202, 231}, {3334, 272}, {3461, 340}, {3592, 409}, {3851, 448},
    {3978, 399}, {4118, 351}, {4251, 317}, {4399, 295}, {4538, 289}, {4680, 309}, {4813, 362}, {4940, 415},
    {5074, 446}, {5211, 443}, {5347, 410}, {5489, 356}, {5624, 299}, {5751, 263}, {5887, 235}, {6031, 226},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1109, 461},
                              .previousButtonPos = {221, 309},
                              .nextButtonPos = {5840, 315},
                              .sightPos = {746, 336}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 40,
    .name = phrase("Salmon"),
    .packMegabytes = 3.3f,
    .welcome = phrase("Welcome Chef! Let's make Salmon."),
    .cloud = {.items = 18, .recipes = 13},
    .map = &kMap,
};

}  // namespace r37
