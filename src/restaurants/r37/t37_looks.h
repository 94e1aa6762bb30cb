// How restaurant 37 looks and moves: an ice-cream parlour on a jetty by the fjord, the parts of its stations and
// their animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/juice_corner.h"

namespace r37 {

enum Layer : int {
    kIceLayer = 1010,
    kJuiceLayer,
    kSalmonLayer,
    kPineLayer,
    kChutneyLayer,
    kCheeseLayer,
    kToastLayer,
    kChocoLayer,
    kBananaLayer,
    kKiwiLayer,
};
static_assert(clearOfFoundationTags({kIceLayer, kJuiceLayer, kSalmonLayer, kPineLayer, kChutneyLayer, kCheeseLayer,
                                     kToastLayer, kChocoLayer, kBananaLayer, kKiwiLayer}));

// The scoop rises from nothing 30 points out of its cup in 0.1 s, swelling to 1.2 of its size, and settles back in
// 0.1 s, the cups 0.05 s apart; the fillet and the toast hop onto their plates, full size in a tenth of a second,
// the toast rocking as it lands (anim::twistIn); and the chocolate spreads where it lands.
inline constexpr Entrance kScoopIn = [] {
    Entrance entrance = riseAndSettle(30, 0.1f, 0.1f, 1.2f, 0.1f, 0.1f);
    entrance.staggerBySlot = 0.05f;
    return entrance;
}();
// The juice grows into each glass as it pops up at the end of a pour, over a tenth of a second from a tenth on, the
// glasses 0.05 s apart.
inline constexpr Entrance kJuiceIn{.scale = {0, 0}, .seconds = 0.1f, .wait = 0.1f, .staggerBySlot = 0.05f};
inline constexpr Entrance kFilletIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 40, .growFor = 0.1f};
inline constexpr Entrance kToastIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 30, .growFor = 0.1f};
// The pineapple pieces drop onto the fish from a tenth of a second on; chutney and cheese grow onto it in 0.1 s as
// they hop; banana and kiwi slices do so in 0.08 s, one after another.
inline constexpr Entrance kPineIn{.from = {0, 50}, .seconds = 0.1f, .wait = 0.1f, .stagger = 0.05f};
inline constexpr Entrance kToppingLands{.scale = {0, 0}, .seconds = 0.2f, .jump = 30, .growFor = 0.1f};
inline constexpr Entrance kBananaIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 30, .stagger = 0.03f, .growFor = 0.08f};
inline constexpr Entrance kKiwiIn{.scale = {0, 0}, .seconds = 0.2f, .jump = 30, .stagger = 0.05f, .growFor = 0.08f};
inline constexpr Entrance kSpreadIn{.scale = {0, 0}, .seconds = 0.2f, .ease = engine::Ease::BackOut, .wait = 0.1f};

void addRoom(Kitchen& kitchen);

// Where each family's worktop lies on the counter, under its stations.
inline constexpr engine::Vec2 kIceTopAt{118, 252};
inline constexpr engine::Vec2 kBreadTopAt{340, 252};
inline constexpr engine::Vec2 kSalmonTopAt{770, 252};
inline constexpr engine::Vec2 kJuiceTopAt{1035, 252};

// Ice cream: the freezer's lid opens on frost while it churns.
extern const PartRows kFreezerParts;
void freeze(Station& freezer, float seconds);
// The ice cream plate stands, and squashes, by the middle of the plate and its cup, 7 points below its canvas's
// middle, as the canvas runs up over the cherry on top.
inline constexpr engine::Vec2 kIcePlatePivot{0.5, 34.5f / 83};
extern const PartRows kIcePlateParts;

// Juice: the jug leans where it stands and pours into a glass of its own, and the glasses come in full as it is done;
// the cherries in it float while it stands upright.
extern const PartRows kGlassParts;
inline constexpr engine::Vec2 kJugStand{84.0f / 124, 0.5f};
void dressJug(Station& jug);
void pourJuice(Station& jug, float seconds);
void leanBack(Station& jug);

// Salmon: the fillet fries in bubbling oil; the knife splits a pineapple in two strokes.
extern const PartRows kPanParts;
void dressPan(Station& pan);
void fry(Station& pan, float seconds);
void stopSteam(Station& pan);
extern const PartRows kSalmonPlateParts;
extern const PartRows kCutterParts;
void cutPineapple(Station& cutter, float seconds);

// Toast: the bread browns in the toaster's slot while its coils glow; chocolate bars melt in the pot.
// The toaster stands, and squashes, by the middle of its body, 2.5 points below its canvas's middle, as the canvas
// runs up over the toast in its slot.
inline constexpr engine::Vec2 kToasterPivot{0.5, 40.f / 85};
extern const PartRows kToasterParts;
void dressToaster(Station& toaster);
void toastBread(Station& toaster, float seconds);
void popToast(Station& toaster);
// Emptied, as its toast is taken or thrown away, the toaster bounces wide and then tall, 0.1 s a step.
void bounceToaster(Station& toaster);
void burnToast(Station& toaster, float seconds);
extern const PartRows kBreadPlateParts;
extern const PartRows kChocoPotParts;
void dressChocoPot(Station& pot);
void meltChocolate(Station& pot, float seconds);
void coolChocolate(Station& pot);

}  // namespace r37
