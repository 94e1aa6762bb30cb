// What the game knows of the restaurant before its tables are read.
#include "restaurants/r13/t13_cfg.h"

namespace r13 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {593, 127}, {723, 206}, {856, 287}, {986, 369}, {1119, 449}, {1268, 501}, {1422, 481}, {1550, 410}, {1668, 337},
    {1789, 263}, {1924, 185}, {2082, 174}, {2246, 181}, {2420, 196}, {2577, 242}, {2725, 330}, {2875, 400}, {3027, 393},
    {3164, 328}, {3291, 250}, {3428, 171}, {3585, 133}, {3750, 185}, {3903, 277}, {4039, 352}, {4181, 428}, {4314, 495},
    {4354, 349}, {4459, 247}, {4608, 207}, {4767, 213}, {4916, 290}, {5065, 329}, {5213, 264}, {5365, 209}, {5522, 174},
    {5685, 184}, {5820, 266}, {5954, 354}, {6089, 435}, {6103, 270},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {783, 459},
                              .previousButtonPos = {228, 32},
                              .nextButtonPos = {5476, 257},
                              .sightPos = {597, 336}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 40,
    .name = phrase("Momos"),
    .packMegabytes = 2.8f,
    .welcome = phrase("Welcome Chef! Let's make Momos."),
    .cloud = {.items = 16, .recipes = 10},
    .map = &kMap,
};

}  // namespace r13
