#include "event_restaurant/kitchen/bue_looks.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/gfx/clip.h"
#include "event_restaurant/kitchen/bue_t1_cfg.h"
#include "level/screens/bulbs.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/game_actions.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace bue {

namespace {

enum GrillPart : int { kSpatula = 1019, kSpatulaLifted, kPattyOnEdge };
static_assert(clearOfFoundationTags({kSpatula, kSpatulaLifted, kPattyOnEdge}));
constexpr int kTagPouring = 1210;
static_assert(clearOfFoundationTags({kTagPouring}));
// The chocolate tray and its front edge stand at the depth of the middle bowl.
constexpr int kHolderZ = 11;

// A window on a station's canvas, through which its parts show or, inverted, behind which they vanish.
Clip& addWindow(Station& station, const char* name, std::string_view stencil, Vec2 at, int z, bool inverted = false) {
    auto* window = station.addChild(make<Clip>(0.5f, inverted), z);
    window->setName(name);
    window->setPosition(at);
    window->makeStencil<Sprite>(stencil);
    return *window;
}

Part& addToWindow(Clip& window, std::string_view picture, Vec2 at, bool hidden = false) {
    return *window.add<Part>(picture, PartStyle{.at = at, .byAnchor = true, .hidden = hidden});
}

// What is in the windows of that name, in the order it was added.
Parts inWindows(const Station& station, std::string_view name) {
    Parts parts;
    for (const Node* window : station.children()) {
        if (window->name() != name) continue;
        for (Node* child : window->children()) {
            if (auto* part = dynamic_cast<Part*>(child)) parts.push_back(part);
        }
    }
    return parts;
}

Action moveAndTurn(float seconds, Vec2 to, float degrees) {
    return together(moveTo(seconds, to), rotateTo(seconds, degrees));
}

Action sizzlePulse() {
    const float depth = lookFloat(0.97f, 0.99f);
    const float in = lookFloat(0.1f, 0.11f);
    return sequence(scaleTo(in, depth), scaleTo(lookFloat(0.1f, 0.11f), 1));
}

Action wobble() {
    const auto degrees = static_cast<float>(lookInt(-3, 3));
    const float out = lookFloat(0.1f, 0.2f);
    return forever(rotateTo(out, degrees), rotateTo(lookFloat(0.1f, 0.2f), 0));
}

Action squash() {
    return sequence(scaleTo(0.1f, 0.8f, 1.2f), scaleTo(0.1f, 1.2f, 0.8f), scaleTo(0.1f, 1));
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addScenery("BUE_ET1_Base1.png", kScreenCenter, 1);
    kitchen.addScenery("BUE_ET1_Base2.png", {456, 179}, 5);
    // A palm on the terrace and fruit on the shelf below it, mirrored at the other end, beside the counter.
    for (const bool onLeft : {true, false}) {
        for (const auto& [picture, bottom] :
             {std::pair{"BUE_ET1_WingPalm.png", 174.0f}, {"BUE_ET1_WingFruit.png", 9.0f}}) {
            MSSprite& prop = kitchen.addScenery(picture, {}, 2);
            decor::besideTheScreen(onLeft ? prop : decor::mirrored(prop), onLeft, bottom);
        }
    }

    // The lanterns hang in the screen's upper corners, each swinging from its own hook: the left ones are the right
    // ones mirrored, but the first of them hangs from a hook a little further in.
    constexpr Vec2 kLeftPivots[] = {{0.32, 1}, {0, 0.87}, {0.51, 0.83}};
    constexpr Vec2 kRightPivots[] = {{0.66, 1}, {1, 0.87}, {0.49, 0.83}};
    for (const bool onLeft : {true, false}) {
        const Vec2 at{onLeft ? -42 - WidthAdjust : 982 + WidthAdjust, 498 + HeightAdjust};
        for (int number = 1; Vec2 pivot : onLeft ? kLeftPivots : kRightPivots) {
            MSSprite& lamp = kitchen.addScenery(format("BUE_ET1_DecoLamp%d.png", number++), at, 5);
            lamp.setFlippedX(onLeft);
            decor::hinged(lamp, pivot).run(dangle());
        }
    }
}

void receive(Station& container) {
    anim::squash(container, {{0.8, 1.2}, {1.2, 0.8}});
}

void popUpGlass(Station& glass) {
    anim::standStill(glass);
    const float own = glass.slot().scale;
    glass.setScale(0);
    glass.run(together(jumpTo(0.2f, glass.slot().at, 30), scaleTo(0.1f, 0.8f * own, 1.2f * own),
                       sequence(delay(0.1f), scaleTo(0.1f, 1.2f * own, 0.8f * own), scaleTo(0.1f, own))));
}

void fillCandyPlate(Station& plate) {
    const float wait = 0.05f * static_cast<float>(plate.getIndex());
    anim::enter(plate.parts(kCandyLayer), {.scale = {0, 0}, .seconds = 0.1f, .jump = 30, .wait = wait});
    const float own = plate.slot().scale;
    anim::standStill(plate);
    plate.run(sequence(delay(wait), scaleTo(0.1f, 0.8f * own, 1.2f * own), scaleTo(0.1f, 1.2f * own, 0.8f * own),
                       scaleTo(0.1f, own)));
}

Hook hopFood(const anim::Hop& hop) {
    return [hop](Station& source) { anim::hop(source.parts("Food"), hop); };
}

void dressDrinkPot(Station& pot) {
    constexpr const char* kParts = "BUE_ET1_DrinkPot%d.png";
    pot.addParts(kParts, 2, 2);
    decor::loopFrames(pot.addPart("BUE_ET1_PotDrinkFrm1.png", {.at = {44, 63}}), "BUE_ET1_PotDrinkFrm%d.png", 1, 31,
                      0.05f);
    pot.addParts(kParts, 4, 5);
    addToWindow(addWindow(pot, "Liquid", "BUE_ET1_JPGLiquid.png", {23, 73}, 1), "BUE_ET1_JPGLiquid.png", {-6, -40},
                true);
    pot.addEmitter("BUE_T1_DrinkPour.plist", {.tag = kTagPouring, .at = {28, 106}, .z = 1});
    pot.addParts(kParts, 6, 10);
}

void pourDrink(Station& pot, float seconds) {
    pot.startEmitter(kTagPouring);
    anim::play(inWindows(pot, "Liquid"), moveTo(0.9f * seconds, {}));
}

void stopPouring(Station& pot) {
    pot.stopEmitter(kTagPouring);
    anim::rest(inWindows(pot, "Liquid"));
}

const PartRows kDrinkGlassParts{
    {"BUE_ET1_DrinkGlass2.png", {.tag = kDrinkLayer}},
    {"BUE_ET1_DrinkGlass3.png"},
    {"BUE_ET1_DrinkGlass%d.png", 4, 5, {.tag = kDrinkLayer, .name = "Garnish"}},
};

void fillDrinkGlass(Station& glass) {
    anim::arrive({.from = {0, -20},
                  .scale = {0, 0},
                  .seconds = 0.2f,
                  .jump = 30,
                  .stagger = 0.05f,
                  .growFor = 0.1f,
                  .growEase = Ease::BackOut})(glass);
    anim::enter(glass.parts("Garnish"),
                {.from = {0, 40}, .seconds = 0.1f, .wait = 0.08f + 0.05f * glass.getIndex(), .stagger = 0.05f});
}

void addGrillPit(Kitchen& kitchen) {
    kitchen.addScenery("BUE_ET1_GrillBack1.png", {749, 180}, 3);
    kitchen.addScenery("BUE_ET1_GrillBack2.png", {749, 180}, 3);
    // The embers glow down and up again, each way at a pace of its own, drawn once.
    decor::flickerAtRandomPace(kitchen.addScenery("BUE_ET1_GrillBack3.png", {749, 180}, 3),
                               {.dim = {130, 150}, .bright = {250, 255}, .seconds = {0.2f, 0.3f}});
}

// The patties hop among what lies still on the tray: a lettuce leaf beside them, a tomato slice behind them and the
// spatula in front.
const PartRows kPattySourceParts{
    {"BUE_ET1_TikkiRaw%d.png", 2, 3},
    {"BUE_ET1_TikkiRaw%d.png", 4, 6, {.name = "Food"}},
    {"BUE_ET1_TikkiRaw7.png"},
};

void dressGrill(Station& grill) {
    MSSprite& grate = grill.kitchen().addScenery("BUE_ET1_GrillJali.png", grill.position(), 6 - grill.getIndex());
    grate.setScale(grill.scale());
    decor::addParticles(grate, "BUE_T1_GrillFire.plist", {90, 30}, -1);

    grill.addPart("BUE_ET1_Grill2.png",
                  {.tag = kSpatula, .at = {204, 39}, .byAnchor = true, .scale = 0.8f, .rotation = -20});
    grill.addPart("BUE_ET1_Grill3.png", {.tag = kSpatulaLifted, .at = {182, 80}, .byAnchor = true, .scale = 0.8f});
    grill.addPart("BUE_ET1_Grill4.png", {.tag = kTagRaw, .at = {70, 40}, .rotation = 40});
    grill.addPart("BUE_ET1_Grill5.png", {.tag = kPattyOnEdge, .at = {104, 54}, .anchor = {0.7, 0.1}});
    grill.addPart("BUE_ET1_Grill6.png", {.tag = kTagCooked, .at = {47, 21}, .anchor = {0.88, 0.5}, .rotation = 50});
    grill.addPart("BUE_ET1_Grill7.png", {.tag = kTagBurnt, .at = {45, 10}});
    grill.addSteamAndSmoke({88, 35});
}

// The patty slides on and sizzles, steaming from a tenth of the time; a spatula lifts it, tips it over, and it lands on
// its browned side.
void grillPatty(Station& grill, float t) {
    constexpr Vec2 kOnGrate{45, 10};
    anim::steamFrom(grill, 0.1f * t);
    const auto appear = [t](float share) { return sequence(hide(), delay(share * t), show()); };

    const auto pulses = static_cast<std::uint32_t>(2.5f * t);
    anim::play(
        grill.parts(kTagRaw),
        together(sequence(moveAndTurn(0.08f * t, kOnGrate, 0), repeat(sizzlePulse(), pulses)),
                 sequence(delay(0.43f * t), moveTo(0.045f * t, {45, 40}), moveTo(0.06f * t, {95, 50}),
                          moveAndTurn(0.03f * t, {100, 50}, -20), moveAndTurn(0.03f * t, {100, 60}, -70), hide())));
    anim::play(grill.parts(kSpatula),
               sequence(appear(0.4f), moveAndTurn(0.03f * t, {131, 4}, 30), moveTo(0.045f * t, {127, 33}),
                        moveTo(0.06f * t, {177, 43}), moveTo(0.03f * t, {187, 43}),
                        moveAndTurn(0.03f * t, {193, 72}, 10), hide()));
    anim::play(grill.parts(kPattyOnEdge), sequence(appear(0.595f), rotateTo(0.045f * t, -30), hide()));
    anim::play(grill.parts(kSpatulaLifted), sequence(appear(0.595f), moveTo(0.045f * t, {182, 100}), hide()));
    anim::play(grill.parts(kTagCooked),
               sequence(appear(0.64f), moveAndTurn(0.06f * t, kOnGrate, 0), callWith([](Node& patty) {
                            patty.setAnchor({0.5, 0.5});
                            patty.run(forever(sizzlePulse()));
                        })));
    for (int tag : std::initializer_list<int>{kSpatula, kSpatulaLifted, kPattyOnEdge, kTagCooked}) {
        anim::hide(grill.parts(tag));
    }
}

void dressBurgerPlate(Station& plate) {
    constexpr const char* kParts = "BUE_ET1_BurgerPlate%d.png";
    constexpr PartStyle kCarton{.tag = kFriesLayer, .anchor = {0.6, 0.4}, .name = "Carton"};
    plate.addParts(kParts, 2, 2, kCarton);
    plate.addParts(kParts, 3, 6, {.tag = kFriesLayer, .name = "Fries"});
    plate.addParts(kParts, 7, 7, kCarton);
    plate.addParts(kParts, 8, 8);
    plate.addParts(kParts, 9, 9, {.tag = kPattyLayer, .anchor = {0.25, 0.4}});
    plate.addParts(kParts, 10, 10, {.tag = kPattyLayer, .anchor = {0.25, 0.55}});
    plate.addParts(kParts, 11, 11, {.at = {0, -25}, .name = "Bun"});
    plate.addParts(kParts, 12, 12, {.tag = kSauceLayer, .anchor = {0.55, 0.2}});
}

void closeBun(Station& plate) {
    anim::play(plate.parts("Bun"), jumpTo(0.16f, {}, 40));
    receive(plate);
}

void openBun(Station& plate) {
    anim::rest(plate.parts("Bun"));
}

const PartRows kFriesSourceParts{
    {"BUE_ET1_FrechFries%d.png", 2, 21, {.name = "Food"}},
    {"BUE_ET1_FrechFries22.png"},
};

void dropFries(Station& plate) {
    anim::enter(plate.parts("Carton"), {.scale = {0, 0}, .seconds = 0.1f, .ease = Ease::BackOut});
    // Each stick falls from a height of its own.
    float wait = 0.07f;
    for (Part* fries : plate.parts("Fries")) {
        anim::enter({fries}, {.from = {0, static_cast<float>(lookInt(50, 55))}, .seconds = 0.1f, .wait = wait});
        wait += 0.05f;
    }
    receive(plate);
}

// The bottle, its nozzle, cap, label and tomato stand still while the nozzle squeezes out its drop.
const PartRows kSauceBottleParts{
    {"BUE_ET1_Sauce2.png"},
    {"BUE_ET1_Sauce3.png", {.at = {17, 55}, .name = "Nozzle"}},
    {"BUE_ET1_Sauce%d.png", 4, 6},
};

void squeezeSauce(Station& bottle) {
    Part& nozzle = bottle.part("Nozzle");
    if (!nozzle.isActing()) nozzle.run(decor::frames("BUE_ET1_SauceFrm%d.png", 1, 20, 0.1f));
}

void addColdCounter(Kitchen& kitchen) {
    // The bed's tray and the ice behind the back tub lie under the tubs, the ice banked about each tub's foot over
    // all three: each bank is clear of the tubs in front of its own, and stepping the banks in between the tubs would
    // split the mist of those tubs into more draw calls.
    for (int number = 1; number <= 10; ++number)
        kitchen.addScenery(format("BUE_ET1_FridgeBack%d.png", number), {152, 203}, number <= 2 ? 1 : 6);
}

void dressShakeMaker(Station& maker) {
    maker.addEmitter("BUE_T1_SmoothieSmoke.plist", {.at = {68, 52}, .z = -1, .running = true});
    maker.addPart("BUE_ET1_Fridge2.png", {.tag = kTagRaw});
    maker.addPart("BUE_ET1_Fridge3.png", {.tag = kTagCooked});
    maker.addPart("BUE_ET1_Fridge4.png", {.tag = kTagBurnt});
    maker.addPart("BUE_ET1_Fridge5.png");
    maker.addEmitter("BUE_T1_SmoothieSmoke.plist", {.at = {45, 20}, .z = 1, .running = true});
}

void churnShake(Station& maker, float seconds) {
    maker.part(kTagRaw).restart();
    anim::play(maker.parts(kTagCooked), sequence(delay(0.2f * seconds), fadeIn(0.6f * seconds)));
    maker.part(kTagCooked).setOpacity(0);
}

const PartRows kShakeGlassParts{
    {"BUE_ET1_MSPlate2.png", {.tag = kShakeLayer}},
    {"BUE_ET1_MSPlate3.png", {.tag = kChocolateLayer, .anchor = {0.6, 0.6}}},
    {"BUE_ET1_MSPlate4.png"},
    {"BUE_ET1_MSPlate5.png", {.tag = kSprinkleLayer, .at = {0, -10}}},
};

const PartRows kSprinkleSourceParts{
    {"BUE_ET1_Sprinkle%d.png", 2, 4, {.name = "Food"}},
    {"BUE_ET1_Sprinkle5.png"},
};

Node& addChocolateHolder(Kitchen& kitchen) {
    MSSprite& holder = kitchen.addScenery("BUE_ET1_ChocoSPlate1.png", {306, 198}, kHolderZ);
    // It is no station, but a tap beside its bowls is still answered.
    const auto answer = [&kitchen, &holder](const Touch& touch) {
        const bool isMeant = holder.containsWorldPoint(touch.location) && !kitchen.stationAt(touch.location);
        if (!isMeant || !kitchen.isTouchEnabled()) return;
        Sound_CommonTap();
        TapEffect(&holder);
    };
    holder.listen({.ended = answer, .swallows = false});
    return holder;
}

void addHolderFront(Node& holder) {
    // Its raised front edge goes on once the bowls stand on it, so that it hops after them when one is taken.
    createTPSprite(&holder, "BUE_ET1_ChocoSPlate2.png", centerOf(&holder), kHolderZ);
}

void fillChocolateBowl(Station& bowl) {
    anim::arrive({.scale = {0, 0}, .seconds = 0.2f, .jump = 20, .stagger = 0.1f, .growFor = 0.06f})(bowl);
    if (!bowl.parent()->isActing()) bowl.parent()->run(squash());
}

void takeChocolate(Station& bowl) {
    playSound("PICK 5_COMMON.mp3");
    Node& holder = *bowl.parent();
    if (!holder.isActing()) holder.run(squash());
    float wait = 0;
    for (Node* other : holder.children()) {
        if (!other->isVisible() || other->isActing()) continue;
        other->run(sequence(delay(wait), jumpBy(0.2f, {}, 30)));
        wait += 0.1f;
    }
}

void dressMelter(Station& melter) {
    if (!melter.isLocked()) melter.kitchen().addScenery("BUE_ET1_ChocoMakerStove.png", {300, 61}, 12);
    addToWindow(addWindow(melter, "Melt", "BUE_ET1_ChocoMaker2.png", {78, 84}, 1), "BUE_ET1_ChocoMaker2.png", {0, -33});
    Clip& bars = addWindow(melter, "Bars", "BUE_ET1_PieceClip.png", {77, 53}, 4, true);
    addToWindow(bars, "BUE_ET1_ChocoMaker3.png", {-35, 63});
    addToWindow(bars, "BUE_ET1_ChocoMaker4.png", {25, 69});
    melter.addEmitter(kSteamFile, {.tag = kTagSteam, .at = {83, 97}, .scale = 0.9f});
    melter.addPart("BUE_ET1_ChocoMaker5.png", {.z = 5});
}

// Two bars sink into the pot as the chocolate rises.
void meltChocolate(Station& melter, float seconds) {
    Part& melt = *inWindows(melter, "Melt").front();
    anim::play({&melt}, sequence(place({0, -18}), delay(0.1f * seconds), moveTo(0.7f * seconds, {})));
    decor::loopFrames(melt, "BUE_ET1_ChocoFrm%d.png", 1, 11, 0.1f);

    constexpr Vec2 kSunk[] = {{-7, 0}, {-1, 1}};
    for (int index = 0; Part * bar : inWindows(melter, "Bars")) {
        anim::play({bar}, sequence(delay(0.05f * seconds), moveTo(0.75f * seconds, kSunk[index++])));
        bar->run(wobble());
    }
}

void restMelter(Station& melter) {
    anim::rest(inWindows(melter, "Melt"));
    anim::rest(inWindows(melter, "Bars"));
}

namespace {

struct Mould {
    int picture;  // Its back; the next one is its front.
    Vec2 stickPivot;
    Vec2 pourFrom;
    int under = 0;    // The ice that holds it, behind it, if any.
    int frosted = 0;  // Its frosted rim, over its front, if any.

    int z() const { return picture + 1; }
};
constexpr Mould kMoulds[] = {{2, {0.499, 0.844}, {138, 162}, 0, 4},
                             {6, {0.73, 0.624}, {182, 127}, 5, 0},
                             {11, {0.243, 0.698}, {83, 137}, 10, 0}};
// The tub's own cubes and glints, which stand with every mould: two between the second mould and the third, and two
// over all of them.
constexpr int kTubPieces[] = {8, 9, 13, 14};

Action showPicture(const char* picture) {
    return callWith([picture](Node& sprite) { static_cast<Sprite&>(sprite).setPicture(picture); });
}

}  // namespace

void dressMoulds(Station& maker) {
    constexpr const char* kParts = "BUE_ET1_CandyMaker%d.png";
    const auto addPiece = [&maker, kParts](int picture) { maker.addPart(format(kParts, picture), {.z = picture + 1}); };
    for (int index = 0; index < maker.kitchen().capacity(kCandyMaker); ++index) {
        const Mould& mould = kMoulds[index];
        const std::string candy = format("BUE_ET1_CandyIMG%d.png", index + 1);
        if (mould.under) addPiece(mould.under);
        maker.addPart(format(kParts, mould.picture), {.z = mould.z()});
        addToWindow(addWindow(maker, "Candy", candy, {106, 72}, mould.z()), candy, {0, -40}, true);
        maker.addPart(format("BUE_ET1_CandyStick%d.png", index + 1),
                      {.anchor = mould.stickPivot, .z = mould.z(), .hidden = true, .name = "Stick"});
        maker.addPart(format(kParts, mould.picture + 1), {.z = mould.z() + 1});
        if (mould.frosted) addPiece(mould.frosted);
    }
    for (const int piece : kTubPieces) addPiece(piece);
    maker.addEmitter("BUE_T1_CandySmoke.plist", {.at = {128, 69}, .z = 14, .running = true});
    addPiece(15);
    maker.addPart("BUE_ET1_MangoJug.png",
                  {.at = {239, 154}, .byAnchor = true, .z = 100, .rotation = 60, .hidden = true, .name = "Jug"});
}

// The jug fills one mould after another, and each gets its stick. The rest of the time they freeze.
void pourCandy(Station& maker, float seconds) {
    const Parts candies = inWindows(maker, "Candy");
    const Parts sticks = maker.parts("Stick");
    const float pouring = 0.6f * seconds;
    const float approach = 0.1f * pouring;
    const float each = pouring / static_cast<float>(candies.size());

    std::vector<Action> rounds;
    for (std::size_t index = 0; index < candies.size(); ++index) {
        const float start = each * static_cast<float>(index);
        rounds.push_back(sequence(
            ZorderLocalAction(kMoulds[index].z()), moveAndTurn(approach, kMoulds[index].pourFrom, 0),
            showPicture("BUE_ET1_MangoJug1.png"), rotateTo(each - approach, -5), showPicture("BUE_ET1_MangoJug.png")));
        anim::play({candies[index]}, sequence(delay(start + approach), moveTo(each - approach, {})));
        anim::fill(*sticks[index], {1, 0}, 0.05f, start + each);
    }
    rounds.push_back(hide());
    anim::play(maker.parts("Jug"), sequence(std::move(rounds)));
}

void emptyMoulds(Station& maker) {
    anim::rest(inWindows(maker, "Candy"));
    anim::rest(maker.parts("Stick"));
}

const PartRows kCandyPlateParts{
    {"BUE_ET1_CandyPlate2.png", {.tag = kCandyLayer}},
};

}  // namespace bue
