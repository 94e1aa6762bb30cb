// How restaurant 29 looks and moves: its Easter garden, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"
#include "restaurants/kit/juice_corner.h"

namespace r29 {

// A plate or glass squashes tall, then wide, as food lands on it, 0.15 s a step, from its own size, whatever it was
// doing.
inline const Hook kLandingSquash = anim::landingSquash(0.15f, false);

enum Layer : int {
    kCoffeeLayer = 1010,
    kToastLayer,
    kSauceLayer,
    kHalfFryLayer,
    kFishLayer,
    kCabbageLayer,
    kEggLayer,
    kRiceLayer,
    kCakeLayer,
    kCreamLayer,
    kChocoLayer,
};
static_assert(clearOfFoundationTags({kCoffeeLayer, kToastLayer, kSauceLayer, kHalfFryLayer, kFishLayer, kCabbageLayer,
                                     kEggLayer, kRiceLayer, kCakeLayer, kCreamLayer, kChocoLayer}));

// The fish and the rice fall into the box, the cake and the toast rock as they spring up, the leaves and the sauce
// swell; the egg rises 40 points from the box as it grows and settles back into it, and the fried egg falls
// onto the toast, whole after 0.1 s and turned 70 degrees, turning flat as it comes down.
inline constexpr Entrance kFishIn{.from = {0, 60}, .seconds = 0.15f};
inline constexpr Entrance kCakeIn = rockingHop(30);
inline constexpr Entrance kToastIn = rockingHop(40);
inline constexpr Entrance kLeavesIn{.scale = {0, 0}, .seconds = 0.15f, .wait = 0.05f, .stagger = 0.03f};
inline constexpr Entrance kRiceIn{.from = {0, 60}, .seconds = 0.15f};
inline constexpr Entrance kEggIn = riseAndSettle(40, 0.15f, 0.15f, 1, 0.15f, 0);
inline constexpr Entrance kHalfFryIn{.from = {0, 45}, .rotation = 70, .seconds = 0.15f, .wait = 0.1f};
inline constexpr Entrance kSauceIn{.scale = {0, 0}, .seconds = 0.15f, .wait = 0.05f};
// The cream and the chocolate glaze grow in place over the cake in 0.15 s, their pieces 0.04 s apart (`piecesIn` gives
// each piece its own way in).
inline constexpr Entrance kCakeToppingIn{.scale = {0, 0}, .seconds = 0.15f, .stagger = 0.04f};

void addRoom(Kitchen& kitchen);

// Each family stands on a worktop of its own, which lies on the counter under its stations.
inline constexpr int kWorktopZ = 1;
inline constexpr engine::Vec2 kCakeTopAt{225, 184};
inline constexpr engine::Vec2 kBentoTopAt{655, 184};
inline constexpr engine::Vec2 kToastTopAt{962, 184};
inline constexpr engine::Vec2 kCoffeeTopAt{945, 268};
inline constexpr engine::Vec2 kGrillerAt{595, 55};
inline constexpr engine::Vec2 kOvenBaseAt{275, 84};
// From the start the griller's coals and the ovens' fires glow, slowly brighter and dimmer, sparks rise from the
// griller and smoke from each oven.
void lightGriller(MSSprite& griller);
// The glow of the ovens, dark until one bakes.
MSSprite& lightOvens(MSSprite& base);

// Coffee: the jug rises and leans where it stands, pouring into a cup of its own under it, and rocks there while a cup
// still fills; each cup comes in full as its own timer ends.
extern const PartRows kJugParts;
extern const PartRows kCupParts;
void crownCoffee(Station& cup);
// The jug's motion, its cup and the hooks of its machine, which run them.
struct CoffeeMachine {
    Hook dress;
    TimedHook onStart;
    TimedHook onPour;
    Hook onFinish;
    // For each cup as it is full.
    Hook onArrive;
};
// The jug's cup stands on the counter, hidden until the jug pours; the cups that the jug fills are numbered from
// `firstCup`.
CoffeeMachine coffeeMachine(int firstCup);

// Toast: the lever goes down, the bread browns in the slot and pops up, and the toaster bounces and is free, this long
// before the bell.
inline constexpr float kToastPopsAhead = 0.1f;
extern const PartRows kToasterParts;
void dressToaster(Station& toaster);
void runToaster(Station& toaster, float seconds);
void restToaster(Station& toaster);
extern const PartRows kToastPlateParts;

// Bento: the fish browns on the griller under a cover, over spitting fat.
extern const PartRows kGrillPlaceParts;
void dressGrillPlace(Station& place);
void grillFish(Station& place, float seconds);
void restCover(Station& place);
extern const PartRows kBentoPlateParts;

// Bundt cake: a tray slides into the oven and the cake rises.
extern const PartRows kOvenTrayParts;
void dressOvenTray(Station& tray);
void slideIntoOven(Station& tray, float seconds, MSSprite& glow);
// When no other oven bakes any more, the glow goes out.
void ovenDone(Station& tray, MSSprite& glow);
// The dough bowl's whisk beats the dough as a helping is taken, and flour puffs up from it.
extern const PartRows kDoughBowlParts;
void dressDoughBowl(Station& bowl);
void beatDough(Station& bowl);
extern const PartRows kCakePlateParts;
// The boiled eggs lie apart in their tray; as one is taken those in front hop one after another.
extern const PartRows kEggTrayParts;
void hopEggs(Station& tray);
extern const PartRows kFishTrayParts;
void hopFish(Station& tray);

extern const PartRows kCreamBowlParts;
void stirCream(Station& bowl);
extern const PartRows kChocoBowlParts;
void dressChocoBowl(Station& bowl);
// The cream turns over in its bowl as a helping is taken, the chocolate all the time; the eggs on each hop.
void hopBowlEggs(Station& bowl);
// For the onArrive of the fish, the cream and the chocolate: each piece comes in its turn.
Hook piecesIn(int layer);

}  // namespace r29
