// How restaurant 43 looks and moves: its kebab stall, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/juice_corner.h"

namespace r43 {

enum Layer : int {
    kNoodleLayer = 1010,
    kSausageLayer,
    kMeatLayer,
    kEggLayer,
    kTikkiLayer,
    kTomatoLayer,
    kLemonLayer,
    kBeansLayer,
    kSliceLayer,
    kJuiceLayer,
    kOrangeLayer,
};
static_assert(clearOfFoundationTags({kNoodleLayer, kSausageLayer, kMeatLayer, kEggLayer, kTikkiLayer, kTomatoLayer,
                                     kLemonLayer, kBeansLayer, kSliceLayer, kJuiceLayer, kOrangeLayer}));

// Noodles tumble onto their plate, full size half-way through their hop; the egg slides onto the combo plate, straight
// after a tenth of a second, and the tikkis drop on it; toppings drop in, and the combo plate squashes tall, wide and
// back, 0.15 s a step, under each; a slice of cake and the sausage land with a hop, and the orange wheel drops onto the
// rim of the glass, all three full size half-way.
inline const Hook kComboPlateSquash = anim::landingSquash(0.15f);
inline constexpr Entrance kNoodlesIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 30, .growFor = 0.1f};
inline constexpr Entrance kEggIn{.from = {0, 60}, .rotation = 40, .seconds = 0.15f, .turnFor = 0.1f};
inline constexpr Entrance kTikkiIn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.03f};
inline constexpr Entrance kToppingIn{.from = {0, 50}, .seconds = 0.2f, .stagger = 0.03f};
inline constexpr Entrance kSliceIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 30, .growFor = 0.1f};
// For onArrive: a slice lands on each pastry plate 0.05 s after the plate before it, wobbling as it hops on.
void sliceLands(Station& plate);
inline constexpr Entrance kOrangeIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 30, .stagger = 0.08f, .growFor = 0.1f};
inline constexpr Entrance kSausageIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 30, .growFor = 0.1f};

void addRoom(Kitchen& kitchen);

// Where each family's worktop lies on the counter, under its stations.
inline constexpr engine::Vec2 kNoodleTopAt{215, 200};
inline constexpr engine::Vec2 kEggTopAt{551, 200};
inline constexpr engine::Vec2 kPastryTopAt{826, 200};
inline constexpr engine::Vec2 kDrinkTopAt{1015, 200};
// Where the fried eggs and the tikkis stand on their storages' canvases.
inline constexpr engine::Vec2 kEggsInCrate{60, 40};
inline constexpr engine::Vec2 kTikkisOnLeaf{60, 40};

// Noodles: raw noodles boil in the cooker, meat goes in and they cook brown; sausage goes on the plate.
extern const PartRows kCookerParts;
void dressCooker(Station& cooker);
void boilNoodles(Station& cooker, float seconds);
void cookWithMeat(Station& cooker, float seconds);
void steamUp(Station& cooker);
extern const PartRows kNoodlePlateParts;

// Eggs and tikkis: the egg is tossed once in its pan, the tikki sizzles in oil; both land on the combo plate.
// Steam while it fries, smoke when it burns.
void dressPan(Station& pan);
// The egg's white bubbles as it fries.
void dressEggPan(Station& pan);
extern const PartRows kEggPanParts;
void fryEgg(Station& pan, float seconds);
extern const PartRows kTikkiPanParts;
void dressTikkiPan(Station& pan);
// The oil goes with the tikkis as the pan is emptied.
void drainTikkiPan(Station& pan);
void fryTikki(Station& pan, float seconds);
void tikkiMayBurn(Station& pan, float cookSeconds, float burnSeconds);
extern const PartRows kComboPlateParts;
// A row of the tikki storage: a leaf and two tikkis, each a piece of its own. A fry pops them up onto each row, the
// tikkis 0.05 s a row apart and the second 0.02 s after the first, the leaf 0.08 s a row apart, all 30 points high,
// and the storage squashes under them. A tikki taken for the plate takes the row: its leaf goes at once, and each
// tikki hops and shrinks away in 0.05 s, the second 0.03 s after the first.
void dressTikkiRow(Station& row);
void tikkiRowFills(Station& row);
void tikkiRowEmpties(Station& row);

// Pastry: the knife cuts the cake, and a slice goes to every free plate.
extern const PartRows kCakeParts;
void cutCake(Station& cake, float seconds);
extern const PartRows kPastryPlateParts;

// Juice: each glass fills from a small jug of its own, which shows over it while it pours, and the juice's top swirls
// in the pot all the while.
extern const PartRows kGlassParts;
void dressGlass(Station& glass);
void fillGlass(Station& glass, float seconds);
void dressDrinkPot(Station& pot);

}  // namespace r43
