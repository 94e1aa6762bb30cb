// How restaurant 17 looks and moves: its bakery among the tulips, the parts of its stations and their animations.
#pragma once

#include "restaurants/kit/animations.h"

namespace r17 {

enum Layer : int {
    kRollLayer = 1011,
    kCoffeeLayer,
    kKiwiLayer,
    kCreamLayer,
    kEggLayer,
    kSausageLayer,
    kRedSauceLayer,
    kYellowSauceLayer,
    kMojitoLayer,
    kCookieLayer = 1021,
};
static_assert(clearOfFoundationTags({kRollLayer, kCoffeeLayer, kKiwiLayer, kCreamLayer, kEggLayer, kSausageLayer,
                                     kRedSauceLayer, kYellowSauceLayer, kMojitoLayer, kCookieLayer}));

void addRoom(Kitchen& kitchen);

// Crescent rolls: each oven's door shuts while the roll bakes, and opens when it is done.
void dressRollOven(Station& slot);
void bakeRoll(Station& slot, float seconds);
void openRollOven(Station& slot);
void openOven(Station& slot);
extern const PartRows kRollPlateParts;
extern const PartRows kDoughParts;
// The front slice of kiwi grows where it lies 0.1 s after the tap, in 0.15 s, as the two others rise and settle.
void kiwiOnto(Station& plate);
extern const PartRows kCoffeePotParts;
extern const PartRows kCreamBowlParts;
extern const PartRows kKiwiBoxParts;
extern const PartRows kEggBoxParts;

// Sausages
void dressPan(Station& pan);
void frySausages(Station& pan, float seconds);
// A stored sausage is a pair of links: as it comes from the pan its place squashes, and each link drops onto it from
// 50 points above in 0.1 s, the second 0.05 s after the first.
void dressStoredSausage(Station& place);
void storeSausage(Station& place);
void restPan(Station& pan);
extern const PartRows kSausagePlateParts;

// Cookies
void dressCookieOven(Station& oven);
void bakeCookies(Station& oven, float seconds);
void restCookieOven(Station& oven);
extern const PartRows kCookieBowlParts;

// Kiwi mojito
void dressMixer(Station& mixer);
void mixMojito(Station& mixer, float seconds);
void restMixer(Station& mixer);
extern const PartRows kGlassParts;
// A glass that the mixer fills squashes as its mojito grows in, and the straw, the mint, the ice and the kiwi drop into
// it from 50 points above one after another, 0.07 s apart from 0.05 s, 0.15 s each; on the back glass, by the ledge,
// they grow in where they rest.
void garnishMojito(Station& glass);

}  // namespace r17
