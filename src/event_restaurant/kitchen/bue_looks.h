// How the event restaurant's kitchen looks and moves: its counter, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"

namespace bue {

enum Layer : int {
    kDrinkLayer = 1010,
    kCandyLayer = 1012,
    kPattyLayer,
    kFriesLayer,
    kSauceLayer,
    kShakeLayer,
    kChocolateLayer,
    kSprinkleLayer,
};
static_assert(clearOfFoundationTags({kDrinkLayer, kCandyLayer, kPattyLayer, kFriesLayer, kSauceLayer, kShakeLayer,
                                     kChocolateLayer, kSprinkleLayer}));

void addRoom(Kitchen& kitchen);
// The squash of a plate or glass that has taken something.
void receive(Station& container);
// A milkshake glass springs up from nothing with the receiving squash, tall, then wide, 0.1 s a step, as it hops 30
// points in 0.2 s.
void popUpGlass(Station& glass);
// Each candy plate in turn, 0.05 s after the one before it, takes its candy, which grows as it jumps on in 0.1 s, and
// squashes.
void fillCandyPlate(Station& plate);
// For onGive: the food in a source hops, and its tray stays.
Hook hopFood(const anim::Hop& hop);

// The drink
void dressDrinkPot(Station& pot);
void pourDrink(Station& pot, float seconds);
void stopPouring(Station& pot);
extern const PartRows kDrinkGlassParts;
void fillDrinkGlass(Station& glass);

// Burgers
void addGrillPit(Kitchen& kitchen);
extern const PartRows kPattySourceParts;
void dressGrill(Station& grill);
void grillPatty(Station& grill, float seconds);
void dressBurgerPlate(Station& plate);
void closeBun(Station& plate);
void openBun(Station& plate);
extern const PartRows kFriesSourceParts;
void dropFries(Station& plate);
extern const PartRows kSauceBottleParts;
void squeezeSauce(Station& bottle);

// Milk shakes
void addColdCounter(Kitchen& kitchen);
void dressShakeMaker(Station& maker);
void churnShake(Station& maker, float seconds);
extern const PartRows kShakeGlassParts;
extern const PartRows kSprinkleSourceParts;
engine::Node& addChocolateHolder(Kitchen& kitchen);
void addHolderFront(engine::Node& holder);
void fillChocolateBowl(Station& bowl);
void takeChocolate(Station& bowl);
void dressMelter(Station& melter);
void meltChocolate(Station& melter, float seconds);
void restMelter(Station& melter);

// Candy
void dressMoulds(Station& maker);
void pourCandy(Station& maker, float seconds);
void emptyMoulds(Station& maker);
extern const PartRows kCandyPlateParts;

}  // namespace bue
