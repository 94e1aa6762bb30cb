#include "restaurants/r33/t33_looks.h"

#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/kitchen_utils.h"
#include "widgets/screen.h"

using namespace engine;

namespace r33 {

namespace {

constexpr const char* kLid = "Lid";
constexpr const char* kFoam = "Foam";
constexpr const char* kDoor = "Door";
constexpr const char* kOil = "Oil";
constexpr const char* kDough = "Dough";
constexpr const char* kBread = "Bread";

// The oil of the pans moves in sixteen frames, a twentieth of a second each; the coffee's foam in eight, 0.08 s each.
constexpr int kOilFrames = 16;
constexpr float kOilFrameSeconds = 0.05f;
constexpr int kFoamFrames = 8;
constexpr float kFoamFrameSeconds = 0.08f;
// The kuboos is tossed halfway through the bake and comes down browned.
constexpr float kTossShare = 0.5f;
constexpr Vec2 kTossHeight{0, 50};
constexpr Vec2 kDoughFlight{0, 80};
// The wobble of the dough and the kuboos in the oil, which the toss stops.
constexpr int kWobbleAction = 112;
// Where the tagine's lid rests while it is off, and how far it is turned there.
constexpr Vec2 kLidOff{35, 50};
constexpr float kLidTurn = 60;
// The mist rolls out along the foot of the chiller's door.
constexpr Vec2 kMistAt{75, 36};
// The snowflakes that fall behind the chiller's glass while it sets the pastry.
constexpr int kTagSnow = 1207;
constexpr int kTagBigBubbles = 1211;
constexpr int kTagSmallBubbles = 1212;
constexpr Vec2 kSmokeAt{75, 80};
constexpr const char* kGlow = "Glow";

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T33_Bg.png", kScreenCenter);
    decor::sway(kitchen.addBackdrop("T33_Lanterns.png", {568, 600}, 2), 1.5f, 2.5f);
    // Beyond the edges of the narrowest screen, behind the customers.
    decor::besideTheScreen(kitchen.addBackdrop("T33_Rugs.png", {}, 1), true, 390);
    decor::besideTheScreen(kitchen.addBackdrop("T33_Palm.png", {}, 1), false, 385);
    kitchen.addScenery("T33_Counter.png", kScreenCenter, 1);
    // On the two ends of the counter, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T33_Pottery.png", {}, 2), true, 118);
    decor::besideTheScreen(kitchen.addScenery("T33_DateScale.png", {}, 2), false, 118);
}

// The foam in the cezve simmers all the time, and rattles while it pours.
void dressJug(Station& jug) {
    decor::loopFrames(jug.addPart("T33_CoffeeFoam1.png", {.name = kFoam}), "T33_CoffeeFoam%d.png", 1, kFoamFrames,
                      kFoamFrameSeconds);
}

// Before it pours, the cezve is shaken twice on its spot, up and to the left and back along a curve, while its foam
// rattles; a run too short to leave time to pour after that is shaken quicker, or not at all.
void shakeJug(Station& jug, float seconds) {
    jug.part(kFoam).run(repeat(sequence(rotateBy(0.12f, 10), rotateBy(0.12f, -10)), 4));
    const float shaking = pourWait(seconds, kJugShakeSeconds);
    if (shaking <= 0) return;
    const float stroke = shaking / 4;
    const Vec2 home = jug.slot().at;
    const Vec2 up = home + Vec2{-12, 20};
    jug.run(repeat(
        sequence(bezierTo(stroke, home, home + Vec2{-15, 2}, up), bezierTo(stroke, up, home + Vec2{5, 18}, home)), 2));
}

const PartRows kCupParts{
    {"T33_CoffeeCup2.png", {.tag = kCoffeeLayer, .fills = true}},
    {"T33_CoffeeCup3.png", {.tag = kCoffeeLayer, .name = kGarnish}},
    {"T33_CoffeeCup4.png", {.tag = kCoffeeLayer, .name = kGarnish}},
};

const PartRows kTagineParts{
    {"T33_Tagine2.png", {.tag = kTagRaw}},
    {"T33_Tagine3.png", {.tag = kTagCooked}},
    {"T33_Tagine4.png", {.tag = kTagBurnt}},
    {"T33_Tagine5.png", {.z = 2, .hidden = true, .name = kLid}},
};

void dressTagine(Station& tagine) {
    tagine.addSteamAndSmoke({70, 70}, 0.8f);
}

// The lamb drops into the pan, and a twentieth of the way in the lid comes down over it and the pan starts to bubble:
// it squashes and then pulses until just before the lamb is done, when it squashes back; the lid lifts off 0.1 s
// before the end, and is gone by then however short the cooking. The lamb turns cooked over the whole time, its raw
// look gone in the last twentieth.
void simmerLamb(Station& tagine, float seconds) {
    const float closes = seconds * 0.05f;
    for (Part* raw : tagine.parts(kTagRaw)) {
        raw->restart();
        raw->setScale(0);
        raw->run(scaleTo(0.1f, 1));
        raw->run(sequence(delay(seconds * 0.95f), fadeOut(seconds * 0.05f)));
    }
    for (Part* cooked : tagine.parts(kTagCooked)) {
        cooked->restart();
        cooked->setOpacity(0);
        cooked->run(fadeIn(seconds));
    }
    anim::putOn(tagine.part(kLid), seconds, {.from = closes, .off = kLidOff, .turn = kLidTurn, .goneByTheEnd = true});
    anim::steamFrom(tagine, closes);
    anim::pulse(tagine, {.from = closes, .until = seconds - 0.2f});
}

void restLid(Station& tagine) {
    tagine.part(kLid).rest();
}

// Kuboos lies over the lamb, and the tomato in front of both.
// The first slice of tomato grows about its own middle, which stands here on the plate's canvas.
constexpr Vec2 kTaginePlateCanvas{130, 76};
constexpr Vec2 kFirstSliceMiddle{89, 42};

const PartRows kTaginePlateParts{
    {"T33_TaginePlate2.png", {.tag = kLambLayer}},
    {"T33_TaginePlate3.png", {.tag = kKuboosLayer}},
    {"T33_TaginePlate5.png", {.tag = kKuboosLayer}},
    {"T33_TaginePlate6.png", {.tag = kTomatoLayer}},
    {"T33_TaginePlate7.png", {.tag = kTomatoLayer}},
    {"T33_TaginePlate4.png",
     {.tag = kTomatoLayer,
      .at = kFirstSliceMiddle,
      .anchor = {kFirstSliceMiddle.x / kTaginePlateCanvas.x, kFirstSliceMiddle.y / kTaginePlateCanvas.y},
      .byAnchor = true,
      .name = kFirstSlice}},
};

const PartRows kKuboosPanParts{
    {"T33_KuboosOil1.png", {.hidden = true, .name = kOil}},
    {"T33_KuboosPan3.png", {.hidden = true, .name = kDough}},
    {"T33_KuboosPan4.png", {.hidden = true, .name = kBread}},
};

void dressKuboosPan(Station& pan) {
    pan.addSteamAndSmoke({70, 50}, 0.75f);
}

// The dough lands turning flat in the oil and wobbles there. Halfway through the pan tosses it: the pan jumps and
// leans, the dough flies up turning over and comes down as kuboos, which wobbles in its turn; the oil fades over the
// last three tenths.
void bakeKuboos(Station& pan, float seconds) {
    const float toss = seconds * kTossShare;
    const float flight = seconds * 0.05f;
    const auto wobble = [](Node& self) {
        const auto nudge = [home = self.position()](Node& node) {
            const Vec2 by{static_cast<float>(lookInt(-1, 1)), static_cast<float>(lookInt(-1, 1))};
            node.run(moveTo(0.4f, home + by), kWobbleAction);
        };
        self.run(forever(callWith(nudge), delay(0.9f)), kWobbleAction);
    };
    const Vec2 home = pan.slot().at;
    const float own = pan.slot().scale;
    pan.run(
        sequence(delay(toss),
                 together(rotateTo(flight, -6), scaleTo(flight, own, own * 1.2f), moveTo(flight, home + kTossHeight)),
                 together(rotateTo(flight, 0), scaleTo(flight, own), moveTo(flight, home))));
    // The oil bubbles from its first frame as the bake starts.
    Part& oil = pan.part(kOil);
    oil.restart();
    decor::loopFrames(oil, "T33_KuboosOil%d.png", 1, kOilFrames, kOilFrameSeconds);
    oil.run(sequence(delay(seconds * 0.7f), fadeOut(seconds * 0.3f), hide()));
    Part& dough = pan.part(kDough);
    dough.restart();
    const Vec2 doughHome = dough.position();
    dough.setPosition(doughHome + Vec2{0, 30});
    dough.setRotation(-60);
    dough.run(sequence(together(moveTo(flight, doughHome), rotateTo(flight, 0)), callWith(wobble)));
    dough.run(sequence(delay(toss), callWith([](Node& self) { self.stopAction(kWobbleAction); }),
                       together(moveTo(flight, doughHome + kDoughFlight), rotateTo(flight, 120)), hide()));
    Part& bread = pan.part(kBread);
    bread.rest();
    const Vec2 breadHome = bread.position();
    bread.setPosition(breadHome + kDoughFlight);
    bread.setRotation(-50);
    bread.run(sequence(delay(toss + flight), show(), together(moveTo(flight, breadHome), rotateTo(flight, 0)),
                       callWith(wobble)));
}

// A baked kuboos lands on its place: 0.05 s after the one before it, it rocks either way, hops 40 high and grows to its
// size with a spring, 0.3 s in all. The dish squashes under the first, 0.1 s a step.
Hook landKuboos(MSSprite& dish) {
    return [&dish](Station& place) {
        constexpr float kRock = 0.1f;
        constexpr float kLanding = 0.3f;
        const float wait = 0.05f * static_cast<float>(place.getIndex());
        const float own = place.slot().scale;
        anim::standStill(place);
        place.setScale(0);
        place.run(sequence(delay(wait), rotateTo(kRock, -15), rotateTo(kRock, 15), rotateTo(kRock, 0)));
        place.run(sequence(delay(wait), jumpBy(kLanding, {}, 40)));
        place.run(sequence(delay(wait), scaleTo(kLanding, own).eased(Ease::BackOut)));
        if (!dish.isActing()) {
            dish.run(sequence(scaleTo(0.1f, 0.8f, 1.2f), scaleTo(0.1f, 1.2f, 0.8f), scaleTo(0.1f, 1)));
        }
    };
}

Hook takeKuboos(MSSprite& dish) {
    return [&dish](Station&) { TapEffect(&dish); };
}

const PartRows kRollPanParts{
    {"T33_RollPan3.png", {.tag = kTagRaw}},    {"T33_RollPan6.png", {.tag = kTagRaw}},
    {"T33_RollPan4.png", {.tag = kTagCooked}}, {"T33_RollPan7.png", {.tag = kTagCooked}},
    {"T33_RollPan5.png", {.tag = kTagBurnt}},
};

// The oil lies under the rolls and bubbles all the time, small bubbles rising in it, and big ones while rolls fry.
void dressRollPan(Station& pan) {
    Part& oil = pan.addPart("T33_RollOil1.png", {.z = 0, .name = kOil});
    decor::loopFrames(oil, "T33_RollOil%d.png", 1, kOilFrames, kOilFrameSeconds);
    pan.addEmitter("CMNBubbleMin.plist",
                   {.tag = kTagSmallBubbles, .at = {75, 67}, .z = 1, .scale = 0.85f, .running = true});
    pan.addEmitter("CMNBubbleMax.plist", {.tag = kTagBigBubbles, .at = {75, 67}, .z = 1, .scale = 0.85f});
    pan.addSteamAndSmoke({75, 67}, 0.8f);
}

// The two rolls drop into the oil 0.035 s apart, the fried ones with the second, turning flat as they land, and jiggle
// there every half second; the raw look browns over the last three tenths of the time. The big bubbles die down at
// eight tenths.
void fryRolls(Station& pan, float seconds) {
    constexpr float kBubblesShare = 0.8f;
    anim::brownOver(pan, seconds, {.rawFrom = 0.7f, .rawFor = 0.3f});
    anim::dropIn(pan, {.every = 0.5f});
    anim::emitFor(pan, kTagBigBubbles, 0, seconds * kBubblesShare);
}

// The sauce lies in a stripe along the rolls, the mayonnaise in dots over it.
const PartRows kRollPlateParts{
    {"T33_RollPlate2.png", {.tag = kRollLayer, .name = kRollBed}},
    {"T33_RollPlate%d.png", 5, 8, {.tag = kRollLayer}},
    {"T33_RollPlate3.png", {.tag = kSauceLayer}},
    {"T33_RollPlate4.png", {.tag = kMayoLayer}},
};

const PartRows kChillerParts{
    {"T33_Chiller6.png", {.opacity = 0, .name = kGlow}},
    {"T33_Chiller2.png", {.tag = kTagRaw}},
    {"T33_Chiller3.png", {.tag = kTagCooked}},
    {"T33_Chiller4.png", {.tag = kTagBurnt}},
    {"T33_Chiller5.png", {.z = 3, .hidden = true, .name = kDoor}},
};

// Cold mist runs where a cooker would steam; a pastry left too long still smokes as it spoils.
void dressChiller(Station& chiller) {
    chiller.addEmitter("T33_ChillerMist.plist", {.tag = kTagSteam, .at = kMistAt, .scale = 0.7f});
    chiller.addEmitter(kSmokeFile, {.tag = kTagSmoke, .at = kSmokeAt, .scale = 0.7f});
    chiller.addEmitter("T26_SnowFlake.plist", {.tag = kTagSnow, .at = {75, 92}, .z = 4});
}

// The frosted door shuts a moment after the pastry goes in, and the cold light behind it brightens and dims at a pace
// drawn for each run; the raw pastry swells to its size as it goes in, and the set one comes over the whole time. The
// door opens again a moment after the pastry has set.
constexpr float kDoorWait = 0.1f;

void chillPastry(Station& chiller, float seconds) {
    constexpr float kPopSeconds = 0.1f;
    constexpr float kPopFrom = 0.3f;
    anim::brownOver(chiller, seconds, {.rawFrom = 0.9f, .rawFor = 0.1f, .cookedFrom = 0, .cookedFor = 1});
    anim::popIn(chiller.parts(kTagRaw), kPopSeconds, kPopFrom);
    anim::emitWhile(chiller, kTagSnow, seconds);
    Part& door = chiller.part(kDoor);
    door.stopAllActions();
    door.run(sequence(delay(kDoorWait), show()));
    Part& glow = chiller.part(kGlow);
    glow.restart();
    anim::ovenGlow(glow);
}

void pastrySet(Station& chiller) {
    chiller.part(kGlow).rest();
    Part& door = chiller.part(kDoor);
    door.stopAllActions();
    door.run(sequence(delay(kDoorWait), hide()));
}

void openChiller(Station& chiller) {
    chiller.part(kGlow).rest();
    Part& door = chiller.part(kDoor);
    door.stopAllActions();
    door.setVisible(false);
}

const PartRows kPastryPlateParts{
    {"T33_PastryPlate2.png", {.tag = kPastryLayer}},
    {"T33_PastryPlate%d.png", 3, 6, {.tag = kPastryLayer, .name = kMangoCubes}},
};

void landPastry(Station& plate) {
    kLandingSquash(plate);
    anim::enter(anim::named(plate.parts(kPastryLayer), kMangoCubes), kMangoCubesIn);
}

}  // namespace r33
