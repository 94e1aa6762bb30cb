// What the game knows of the restaurant before its tables are read.
#include "restaurants/r16/t16_cfg.h"

namespace r16 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {557, 323}, {686, 255}, {815, 187}, {962, 153}, {1117, 154}, {1254, 230}, {1385, 307}, {1514, 384}, {1640, 454},
    {1775, 409}, {1895, 336}, {2019, 263}, {2160, 218}, {2306, 247}, {2436, 322}, {2571, 394}, {2699, 463}, {2838, 495},
    {2980, 496}, {3120, 478}, {3245, 404}, {3368, 333}, {3495, 260}, {3622, 187}, {3771, 187}, {3904, 251}, {4032, 313},
    {4161, 377}, {4289, 440}, {4435, 412}, {4553, 328}, {4670, 253}, {4789, 177}, {4931, 237}, {5064, 302}, {5195, 362},
    {5336, 327}, {5451, 249}, {5572, 160}, {5726, 143}, {5858, 197},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1248, 498},
                              .previousButtonPos = {200, 277},
                              .nextButtonPos = {5607, 271},
                              .sightPos = {713, 342}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 40,
    .name = phrase("Confit"),
    .packMegabytes = 2.8f,
    .welcome = phrase("Welcome Chef! Let's make Confit."),
    .cloud = {.items = 18, .recipes = 13},
    .map = &kMap,
};

}  // namespace r16
