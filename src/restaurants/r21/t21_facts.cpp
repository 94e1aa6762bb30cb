// What the game knows of the restaurant before its tables are read.
#include "restaurants/r21/t21_cfg.h"

namespace r21 {
namespace {

// The map's road in assets/maps runs through the same slots.
// clang-format off
constexpr engine::Vec2 kSlots[] = {
    {465, 341}, {596, 271}, {727, 200}, {873, 155}, {1029, 191}, {1171, 272}, {1313, 347}, {1467, 384}, {1603, 357},
    {1731, 278}, {1868, 203}, {2032, 171}, {2198, 208}, {2343, 291}, {2488, 368}, {2647, 380}, {2805, 381},
    {2964, 381}, {3122, 382}, {3282, 379}, {3442, 375}, {3604, 333}, {3743, 246}, {3902, 215}, {4067, 260},
    {4218, 341}, {4380, 414}, {4530, 348}, {4681, 309}, {4829, 376}, {4982, 424},
};
// clang-format on

constexpr WorldMapLayout kMap{.worldNumber = kTruck,
                              .slots = kSlots,
                              .upgradeButtonPos = {1170, 514},
                              .previousButtonPos = {129, 300},
                              .nextButtonPos = {4894, 55},
                              .findChoosesAgain = false,
                              .sightPos = {642, 348}};

}  // namespace

constexpr RestaurantFacts kFacts{
    .truck = kTruck,
    .levels = 30,
    .name = phrase("Peking Duck"),
    .packMegabytes = 2.7f,
    .welcome = phrase("Welcome Chef! Let's make Peking Duck."),
    .cloud = {.items = 13, .recipes = 17},
    .map = &kMap,
};

}  // namespace r21
