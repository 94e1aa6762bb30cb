// How restaurant 44 looks and moves: its canal-side waffle house by candlelight, the parts of its stations and their
// animations.
#pragma once

#include <array>

#include "restaurants/kit/animations.h"
#include "restaurants/kit/station_kinds.h"

namespace r44 {

enum Layer : int {
    kWaffleLayer = 1010,
    kChocolateLayer,
    kBerryLayer,
    kChickenLayer,
    kToastLayer,
    kSauceLayer,
    kDipLayer,
    kJuiceLayer,
    kCherryLayer,
};
static_assert(clearOfFoundationTags({kWaffleLayer, kChocolateLayer, kBerryLayer, kChickenLayer, kToastLayer,
                                     kSauceLayer, kDipLayer, kJuiceLayer, kCherryLayer}));

inline constexpr int kWorktopZ = 1;
// Stations stand as large as their neighbours allow: the rows are about 85 points apart and the columns 140 to 180,
// so the irons, pans and plates fill nearly that, and the glasses grow into the room beside the juicer.
inline constexpr float kIronScale = 1.05f;
inline constexpr float kPanScale = 1.05f;
inline constexpr float kPlateScale = 1.08f;
inline constexpr float kGlassScale = 1.15f;

// Where each family's worktop lies on the counter, under its stations.
inline constexpr engine::Vec2 kJuiceTopAt{105, 200};
// The juicer and the glasses stand by the middle of their feet. The juicer's foot is under the screen's edge and its
// picture stands 12 points above it, so that its canvas, 104 points high, ends where it shows.
inline constexpr engine::Vec2 kFoot{0.5, 0};
inline constexpr engine::Vec2 kJuicerFoot{0.5, -12.f / 104};
// The toaster stands by a point just above its foot.
inline constexpr engine::Vec2 kToasterFoot{0.5, 0.1};
inline constexpr engine::Vec2 kWaffleTopAt{425, 200};
inline constexpr engine::Vec2 kChickenTopAt{815, 200};
inline constexpr engine::Vec2 kSideTopAt{1037, 200};

// A waffle, a piece of chicken or a bowl of sauce drops on its plate rocking, growing with a spring; the chocolate
// grows on the waffle in 0.2 s and berries tumble on; a slice of toast slides in turned and the dip grows on it in
// 0.15 s.
inline constexpr Entrance kBaseDrop = rockingHop(40);
// The waffle comes cut in three, and its pieces land so 0.03 s apart.
inline constexpr Entrance kWafflePiecesIn = rockingHop(40, 0.03f);
inline constexpr Entrance kChocolateIn{.scale = {0, 0}, .seconds = 0.2f};
inline constexpr Entrance kBerriesIn{.from = {0, 40}, .seconds = 0.15f, .stagger = 0.08f};
// The strawberry comes first and grows where it lies, as the smaller berries tumble on after it.
inline constexpr const char* kStrawberry = "Strawberry";
inline constexpr Entrance kStrawberryIn{.scale = {0, 0}, .seconds = 0.15f};
extern const Hook kBerriesLand;
inline constexpr Entrance kToastIn{.from = {0, 60}, .rotation = 70, .seconds = 0.15f};
inline constexpr Entrance kSauceIn = rockingHop(40, 0.02f);
inline constexpr Entrance kDipIn{.scale = {0, 0}, .seconds = 0.15f, .stagger = 0.03f};

void addRoom(Kitchen& kitchen);

// Waffles: the iron shuts on the batter, steams and opens on a golden waffle.
extern const PartRows kIronParts;
void dressIron(Station& iron);
void bakeWaffle(Station& iron, float seconds);
void openIron(Station& iron);
extern const PartRows kWafflePlateParts;
extern const PartRows kChocolateParts;
void squeezeBottle(Station& bottle);
// For the batter's onGive: the whisk tips out of the bowl while the batter is poured, and back in.
void tipWhisk(Station& batter);
inline constexpr const char* kWhisk = "Whisk";
inline constexpr const char* kSwirl = "Swirl";

// Chicken: the piece drops into the oil, sizzles and is turned half-way.
extern const PartRows kPanParts;
void dressPan(Station& pan);
void fryChicken(Station& pan, float seconds);
// The foam on the oil goes as the pan is emptied.
void settleOil(Station& pan);
// The dip's herbs and spoon hop as it is taken, and the spoon stirs it round twice half a second later; a tap while it
// stirs takes dip without either.
extern const PartRows kDipParts;
void stirDip(Station& dip);
extern const PartRows kChickenPlateParts;
// The leg drops on the plate rocking at once (kChickenLands), and the other pieces the same way after it, the first of
// them 0.08 s after the leg and each further one 0.03 s later: the leg counts as the first of the staggered pieces.
inline constexpr Entrance kChickenPiecesIn = [] {
    Entrance pieces = rockingHop(40, 0.03f);
    pieces.wait = 0.05f;
    return pieces;
}();
extern const Hook kChickenLands;

// Toast: the lever goes down, the toaster hums and the slices pop up into the basket.
void dressToaster(Station& toaster);
void toast(Station& toaster, float seconds);
void popToast(Station& toaster);
// Toast pops out of the toaster into the basket, each slice 0.03 s after the one before it, jumping 50 high from
// above and to the left of its place in 0.15 s; sauce fills the bowls on the stand, each growing from nothing in 0.1 s,
// 0.02 s apart. The basket and the stand bounce under them.
inline constexpr Entrance kSliceIn{.from = {-30, 110}, .seconds = 0.15f, .jump = 50, .stagger = 0.03f};
inline constexpr Entrance kBowlIn{.scale = {0, 0}, .seconds = 0.1f, .stagger = 0.02f};
void bowlFills(Station& bowl);

inline constexpr std::array<engine::Vec2, 3> kSlicesInBasket{{{38, 56}, {58, 50}, {78, 56}}};

// Sauce: the ladle stirs the pot while the sauce thickens.
extern const PartRows kSaucePotParts;
void dressSaucePot(Station& pot);
void stirSauce(Station& pot, float seconds);
void restLadle(Station& pot);
inline constexpr std::array<engine::Vec2, 3> kBowlsOnStand{{{30, 52}, {72, 52}, {51, 30}}};

// Juice: the juicer presses cherry juice into its tank and then fills every empty glass at once; the juice grows in
// each, and its four garnishes drop into it from 30 points in 0.15 s, 0.1 s apart, as the glass bounces.
extern const PartRows kGlassParts;
// The juice rises and swirls in the tank, and the press's stream runs, while the juicer presses.
void dressJuicer(Station& juicer);
void pressJuice(Station& juicer, float seconds);
void emptyTank(Station& juicer);
// Once the tank is full, the juice grows in every glass that it fills.
inline constexpr Entrance kJuiceGrows{.scale = {0, 0}, .seconds = 0.35f};
inline constexpr Entrance kCherriesIn{.from = {0, 30}, .seconds = 0.15f, .stagger = 0.1f};
void cherriesDropIn(Station& glass);

}  // namespace r44
