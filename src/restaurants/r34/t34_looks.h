// How restaurant 34 looks and moves: a tea house in the souk, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/juice_corner.h"

namespace r34 {

// A plate or glass squashes tall, then wide, as food lands on it, 0.15 s a step, unless it is moving already.
inline const Hook kLandingSquash = anim::landingSquash(0.15f);

enum Layer : int {
    kTeaLayer = 1010,
    kDatesLayer,
    kRollLayer,
    kKhirLayer,
    kChocoLayer,
    kPistaLayer,
    kCakeLayer,
    kStrawberryLayer,
    kCreamLayer,
    kPakoraLayer,
    kSauceLayer,
    kCabbageLayer,
};
static_assert(clearOfFoundationTags({kTeaLayer, kDatesLayer, kRollLayer, kKhirLayer, kChocoLayer, kPistaLayer,
                                     kCakeLayer, kStrawberryLayer, kCreamLayer, kPakoraLayer, kSauceLayer,
                                     kCabbageLayer}));

// The roll rocks onto its plate; pistachios and dates drop in, the syrup and the sauce spread where they land, pakora
// pieces fall one after another and cabbage springs up. The khir, the sour cream, the tea at the end of a pour and
// the rolls and cupcakes out of their ovens pop up from nothing 30 points over their place, swelling to 1.2 of their
// size, and settle back onto it, the pieces of one helping 0.08 s apart and the rolls of one batch 0.03 s.
inline constexpr Entrance kRollIn = rockingHop(40);
inline constexpr Entrance kContentPop = riseAndSettle(30, 0.15f, 0.15f, 1.2f, 0.15f, 0.15f);
inline constexpr Entrance kPiecesIn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.06f};
// The strawberries drop onto a cupcake as the pieces do, 0.08 s apart.
inline constexpr Entrance kBerriesIn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.08f};
// Of the three dates on a cup the one in front of the glass grows in place in 0.15 s a tenth of a second after the
// tap, and the two beside it drop in from 60 points up in 0.15 s, 0.06 s and 0.12 s after the tap.
inline constexpr const char* kMiddleDate = "MiddleDate";
inline constexpr Entrance kMiddleDateIn{.scale = {0, 0}, .seconds = 0.15f, .wait = 0.1f};
inline constexpr Entrance kDatesIn{.from = {0, 60}, .seconds = 0.15f, .stagger = 0.06f};
// The tomato sauce's drizzle spreads where it lies in 0.15 s from 0.05 s after the tap, while the dollop on it springs
// up from nothing as it hops 30 points and rocks to -20 degrees, 20 and back, in 0.3 s.
inline constexpr const char* kDrizzle = "Drizzle";
inline constexpr Entrance kSpreadIn{.scale = {0, 0}, .seconds = 0.15f, .wait = 0.05f};
inline constexpr Entrance kDollopHops = rockingHop(30);
// The syrup spreads from the moment of the tap, and the cabbage grows in place in 0.15 s.
inline constexpr Entrance kSyrupIn{.scale = {0, 0}, .seconds = 0.15f, .stagger = 0.08f};
inline constexpr Entrance kCabbageIn{.scale = {0, 0}, .seconds = 0.15f, .stagger = 0.04f};
inline constexpr Entrance kDollopIn = riseAndSettle(30, 0.15f, 0.15f, 1.2f, 0.15f, 0.15f, 0.08f);
inline constexpr Entrance kCakesIn = riseAndSettle(30, 0.15f, 0.15f, 1.2f, 0.15f, 0.15f, 0.03f);

void addRoom(Kitchen& kitchen);

// Where each family's worktop lies on the counter, under its stations.
inline constexpr engine::Vec2 kCupcakeTopAt{175, 252};
inline constexpr engine::Vec2 kTeaTopAt{350, 252};
inline constexpr engine::Vec2 kRollTopAt{590, 252};
inline constexpr engine::Vec2 kPakoraTopAt{925, 252};

// The two ovens: the dough rises and browns behind the glass while the heat glows.
extern const PartRows kRollOvenParts;
extern const PartRows kCakeOvenParts;
void dressRollOven(Station& oven);
void dressCupcakeOven(Station& oven);
void bakeRolls(Station& oven, float seconds);
void bakeCupcakes(Station& oven, float seconds);
void coolDown(Station& oven);

// Tea: the pot lifts off its stand and pours into a small glass of its own that stands on the stand meanwhile; the cups
// come in full as the pour ends. The station is the place of the pot on its stand, which a tap on either starts, and
// carries the pot, the stand and the glass as parts.
inline constexpr engine::Vec2 kTeaPotPlaceAt{268, 67};
void dressTeaPot(Station& place);
void pourTea(Station& place, float seconds);
void putAwayPouringGlass(Station& place);
extern const PartRows kCupParts;

// Zaatar rolls: milk poured over rice simmers into khir.
extern const PartRows kKhirPanParts;
void dressKhirPan(Station& pan);
void cookKhir(Station& pan, float seconds);
void burnKhir(Station& pan, float seconds);
void restKhirPan(Station& pan);
extern const PartRows kRollPlateParts;

// Cupcakes
extern const PartRows kCupcakePlateParts;

// Pakora: the fritters fry in bubbling oil.
extern const PartRows kFryerParts;
void dressFryer(Station& fryer);
void fry(Station& fryer, float seconds);
extern const PartRows kPakoraPlateParts;

}  // namespace r34
