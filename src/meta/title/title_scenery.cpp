/*
 * Builds the title picture on a layer and leaves it to move on its own. Adding order and z stack
 * the parts: the chef's rig comes between the back and front pictures, and the dishes and the logo
 * lie over both. Each dish drifts through a repeating schedule, and nothing is handed back to the
 * caller.
 */
#include "meta/title/title_scenery.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/fx/rig.h"
#include "engine/scene/actions.h"
#include "state/language.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"

using namespace engine;

namespace {

constexpr int kZCounter = 1;
constexpr int kZOverCounter = 2;

// Those beyond the design area are for wide screens.
constexpr Vec2 kDishPlaces[] = {
    {1149, 221},     {1111, 75},          {586, 40},     {1010.67f, 208},     {-89.33f, 46.67f},
    {1233.34f, 344}, {964, 93},           {864, -2.67f}, {1221.34f, 105.33f}, {-94.67f, 309.34f},
    {741, 15},       {-113.33f, 409.34f}, {-5, 292}};

// Each goal is measured from home and not from where the dish happens to be, so it cannot wander
// off however long the title stands. The dish with its home at {586, 40} stays within 556 to 616
// across and 30 to 50 up.
void addDish(Node& layer, int number, Vec2 home) {
    auto* dish = createTPSprite(&layer, format("MainScreen_BGObj%d.png", number), home, kZOverCounter);
    dish->schedule("drift", 1, [dish, home] {
        const int across = lookInt(-30, 30);
        const Vec2 goal = home + Vec2{across, lookInt(-10, 10)};
        const auto degrees = static_cast<float>(lookInt(-10, 10));
        // A glide lasts as long as the schedule's interval, so the last one may not quite have
        // ended. Stopping it keeps two moves from pulling at the dish at once.
        dish->stopAllActions();
        dish->run(together(rotateTo(1, degrees), moveTo(1, goal)));
    });
}

// The logo lands piece by piece in English; another language's logo, one picture, grows in whole a little later.
void addLogo(Node& layer) {
    constexpr Vec2 kLogoPlace = {742, 454};
    if (LanguageID != 0) {
        auto* logo =
            createTPSprite(&layer, format("MainScreenMultiLang_%d.png", LanguageID), kLogoPlace, kZOverCounter);
        // Full size is reached after 0.7 + 0.5 = 1.2 seconds, the moment at which the title's
        // buttons appear.
        logo->setScale(0);
        logo->run(sequence(delay(0.7f), scaleTo(0.5f, 1).eased(Ease::BackOut)));
        return;
    }
    auto* logo = layer.addChild(make<Rig>("TITLE.skel"), kZOverCounter);
    logo->setPosition(kLogoPlace);
    logo->setVisible(false);
    logo->run(sequence(delay(0.2f), show(), call([logo] {
                           logo->setAnimation(1, "animation");
                           logo->addAnimation(1, "animation2", true);
                       })));
}

}  // namespace

void addTitleScenery(Node& layer) {
    createTPSprite(&layer, "MainScreen_BG.png", kScreenCenter);
    createTPSprite(&layer, "MainScreen_BGCharBack.png", kScreenCenter);
    auto* chef = layer.add<Rig>("MainCharacter_Quillane2.skel");
    chef->setPosition(244, -120);
    chef->setAnimation(1, "animation", true);
    createTPSprite(&layer, "MainScreen_BGCharFront.png", kScreenCenter, kZCounter);
    // The place in the list picks the picture: the first takes MainScreen_BGObj1.png, the
    // thirteenth MainScreen_BGObj13.png. A new place needs a picture with the next number, and
    // reordering the list moves the dishes about.
    for (int number = 0; const Vec2 place : kDishPlaces) addDish(layer, ++number, place);
    addLogo(layer);
}
