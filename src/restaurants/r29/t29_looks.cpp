#include "restaurants/r29/t29_looks.h"

#include "foundation/screen.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"

using namespace engine;

namespace r29 {

namespace {

constexpr const char* kStream = "Stream";
constexpr const char* kLever = "Lever";
constexpr const char* kBread = "Bread";

// The jug tips towards the cups below it while it pours.
constexpr anim::JugPour kJugPour{.reach = {-20, 10}, .tip = -40, .swing = 0.2f};
// The tray slides in from the oven's mouth.
constexpr Vec2 kTrayOut{-10, -30};
constexpr float kTraySlideShare = 0.05f;
// The lever goes down this far while the bread toasts.
constexpr Vec2 kLeverDown{0, -22};

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("KQ2T29_MainBg.png", kScreenCenter);
    decor::sway(kitchen.addBackdrop("KQ2T29_Garland.png", {568, 600}, 2), 1.5f, 2.5f);
    kitchen.addScenery("KQ2T29_Counter.png", kScreenCenter, 1);
}

const PartRows kJugParts{
    {"KQ2T29_Coffee_Jug2.png", {.hidden = true, .name = kStream}},
};

void pourCoffee(Station& jug, float seconds) {
    anim::pourJug(jug, kJugPour, seconds, jug.parts(kStream));
}

void fillCups(Station&, const std::vector<Station*>& cups, float seconds) {
    anim::fillUnderJug(cups, kCoffeeLayer, kJugPour, seconds);
}

const PartRows kCupParts{
    {"KQ2T29_Coffee_Cup2.png", {.tag = kCoffeeLayer, .fills = true}},
    {"KQ2T29_Coffee_Cup3.png", {.tag = kCoffeeLayer}},
};

const PartRows kToasterParts{
    {"KQ2T29_Bread_Toaster2.png", {.hidden = true, .name = kBread}},
    {"KQ2T29_Bread_Toaster3.png", {.name = kLever}},
};

void dressToaster(Station& toaster) {
    toaster.addSteamAndSmoke({0, 40}, 0.7f);
}

// The lever holds the bread down while it toasts; at the end both come up, the toast with a hop.
void runToaster(Station& toaster, float seconds) {
    toaster.part(kLever).run(
        sequence(moveBy(0.1f, kLeverDown), delay(std::max(seconds - 0.2f, 0.f)), moveBy(0.1f, -kLeverDown)));
    toaster.part(kBread).run(sequence(show(), delay(seconds), jumpBy(0.15f, {0, 0}, 30, 1), hide()));
    toaster.run(anim::vibrate());
}

// The egg lies on the sauce.
const PartRows kToastPlateParts{
    {"KQ2T29_Bread_Plate2.png", {.tag = kToastLayer}},
    {"KQ2T29_Bread_Plate3.png", {.tag = kSauceLayer}},
    {"KQ2T29_Bread_Plate4.png", {.tag = kHalfFryLayer}},
};

const PartRows kGrillPlaceParts{
    {"KQ2T29_Fish_GrillerFood1.png", {.tag = kTagRaw}},
    {"KQ2T29_Fish_GrillerFood2.png", {.tag = kTagCooked}},
    {"KQ2T29_Fish_GrillerFood3.png", {.tag = kTagBurnt}},
};

void dressGrillPlace(Station& place) {
    place.addSteamAndSmoke({50, 30}, 0.9f);
}

// Each part of the bento has its own box: the fish in the large one, the cabbage, egg and rice in the small ones.
const PartRows kBentoPlateParts{
    {"KQ2T29_Fish_Plate2.png", {.tag = kFishLayer}},
    {"KQ2T29_Fish_Plate3.png", {.tag = kCabbageLayer}},
    {"KQ2T29_Fish_Plate4.png", {.tag = kEggLayer}},
    {"KQ2T29_Fish_Plate5.png", {.tag = kRiceLayer}},
};

const PartRows kOvenTrayParts{
    {"KQ2T29_Donut_Oven2.png", {.tag = kTagRaw}},
    {"KQ2T29_Donut_Oven3.png", {.tag = kTagCooked}},
    {"KQ2T29_Donut_Oven4.png", {.tag = kTagBurnt}},
};

void dressOvenTray(Station& tray) {
    tray.addSteamAndSmoke({40, 40}, 0.8f);
}

// The tray slides in from the oven's mouth, and the cake rises and browns.
void slideIntoOven(Station& tray, float seconds) {
    const Vec2 home = tray.slot().at;
    tray.setPosition(home + kTrayOut);
    tray.run(moveTo(seconds * kTraySlideShare, home));
    anim::brown(tray, seconds);
}

const PartRows kCakePlateParts{
    {"KQ2T29_Donut_Plate2.png", {.tag = kCakeLayer}},
    {"KQ2T29_Donut_Plate3.png", {.tag = kCreamLayer}},
    {"KQ2T29_Donut_Plate4.png", {.tag = kChocoLayer}},
};

}  // namespace r29
