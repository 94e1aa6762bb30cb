#include "restaurants/r42/t42_looks.h"

#include "engine/core/random.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r42 {

namespace {

constexpr const char* kBeans = "Beans";
constexpr const char* kSoup = "Soup";
constexpr const char* kGlow = "Glow";
constexpr int kSimmerFrames = 16;
constexpr float kFrameSeconds = 0.1f;
// Under the lid the dough swells a tenth wider from 0.28 of the stroke to 0.36 and is gone a tenth later, while the
// flat bun shows from 0.38 to 0.48.
constexpr Vec2 kDoughSwell{1.1f, 1};
constexpr float kDoughSwellFrom = 0.28f;
constexpr float kDoughSwellFor = 0.08f;
constexpr anim::Browning kPressBrowning{.rawFrom = 0.36f, .rawFor = 0.1f, .cookedFrom = 0.38f, .cookedFor = 0.1f};

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T42_Bg.png", kScreenCenter);
    // Beyond the edges of the narrowest screen, behind the customers.
    decor::besideTheScreen(kitchen.addBackdrop("T42_Firewood.png", {}, 1), true, 405);
    decor::besideTheScreen(kitchen.addBackdrop("T42_PinePot.png", {}, 1), false, 375);
    kitchen.addScenery("T42_Counter.png", kScreenCenter, 1);
    // On the two ends of the counter, below the ledge.
    decor::besideTheScreen(kitchen.addScenery("T42_ConeBasket.png", {}, 2), true, 118);
    decor::besideTheScreen(kitchen.addScenery("T42_CheeseBoard.png", {}, 2), false, 118);
}

// Beans simmer in the first stage; sausage slices and the finished soup come with the second, the slices on top, in
// three pieces, and sunk in the soup in three more; seven beans bob in the soup as it boils with them.
const PartRows kPotParts{
    {"T42_Pot2.png", {.tag = kTagRaw, .name = kBeans, .idles = true}},
    {"T42_Pot4.png", {.tag = kTagCooked, .name = kSoup, .idles = true}},
    {"T42_Pot%d.png", 11, 17, {.tag = kSimmerLayer}},
    {"T42_Pot6.png", {.tag = kSunkSausageLayer}},
    {"T42_Pot%d.png", 9, 10, {.tag = kSunkSausageLayer}},
    {"T42_Pot5.png", {.tag = kTagBurnt}},
    {"T42_Pot3.png", {.tag = kSausageLayer}},
    {"T42_Pot%d.png", 7, 8, {.tag = kSausageLayer}},
};

void dressCooker(Station& cooker) {
    cooker.addSteamAndSmoke(cooker.center() + Vec2{0, 10}, 0.8f);
}

// The oven's smoke of burnt buns is smaller than its steam.
void dressOven(Station& oven) {
    const Vec2 at = oven.center() + Vec2{0, 10};
    oven.addEmitter(kSteamFile, {.tag = kTagSteam, .at = at, .scale = 0.8f});
    oven.addEmitter(kSmokeFile, {.tag = kTagSmoke, .at = at, .scale = 0.5f});
}

// The grill burns from the start: flames and sparks rise from its coals, which glow brighter and dimmer by turns.
void dressGrill(Station& grill) {
    Part& glow = grill.addPart("T42_GrillGlow.png", {.z = 0, .idles = true});
    decor::flickerAtRandomPace(glow, {.dim = {10, 30}, .bright = {200, 230}, .seconds = {0.5f, 0.6f}});
    for (const char* fire : {"RE_KQ2T41_GrillParticle2.plist", "RE_KQ2_T25GrillFire.plist"}) {
        grill.addEmitter(fire, {.at = grill.center(), .z = 0, .running = true});
    }
    dressCooker(grill);
}

// The meat lies on the bars for a twentieth of the time before the steam rises. It browns from a fifth of the way in,
// and the raw picture fades from two fifths to four; raw and browned, it breathes a hundredth smaller and back without
// end, each picture at a pace drawn once: quickly down, slowly up.
constexpr float kSteamShare = 0.05f;
constexpr anim::Browning kMeatBrowning{.rawFrom = 0.4f, .rawFor = 0.4f, .cookedFrom = 0.2f, .cookedFor = 0.4f};

void grillMeat(Station& grill, float seconds) {
    anim::steamFrom(grill, seconds * kSteamShare);
    anim::brownOver(grill, seconds, kMeatBrowning);
    for (int tag : {kTagRaw, kTagCooked}) {
        for (Part* meat : grill.parts(tag)) {
            meat->run(forever(scaleTo(lookFloat(0.08f, 0.1f), 0.99f), scaleTo(lookFloat(0.2f, 0.3f), 1)));
        }
    }
}

void dressPot(Station& pot) {
    decor::loopFrames(pot.part(kBeans), "T42_PotBeans%d.png", 1, kSimmerFrames, kFrameSeconds);
    decor::loopFrames(pot.part(kSoup), "T42_PotSoup%d.png", 1, kSimmerFrames, kFrameSeconds);
    dressCooker(pot);
}

// What boils in the soup jiggles without end: it moves in 0.08 s to a new point up to `reach` either way of its place,
// rests 0.08 s and draws again, until the pot is emptied.
namespace {

constexpr int kJiggleAction = 4207;
constexpr float kJiggleMove = 0.08f;
constexpr float kJiggleRest = 0.08f;
constexpr float kSlicesReach = 0.5f;
constexpr float kSoupReach = 0.3f;

void jiggle(Node& piece, float reach) {
    piece.run(forever(callWith([home = piece.position(), reach](Node& self) {
                          const Vec2 by{lookFloat(-reach, reach), lookFloat(-reach, reach)};
                          self.run(moveTo(kJiggleMove, home + by), kJiggleAction);
                      }),
                      delay(kJiggleMove + kJiggleRest)),
              kJiggleAction);
}

}  // namespace

// The soup simmers on, so it is put back still at its place when the pot is emptied, shown or not as it was.
void settlePot(Station& pot) {
    Part& soup = pot.part(kSoup);
    soup.stopAction(kJiggleAction);
    const bool shown = soup.isVisible();
    const int opacity = soup.opacity();
    soup.rest();
    soup.setVisible(shown);
    soup.setOpacity(opacity);
}

// The beans settle in the pot for a twentieth of the time before the steam rises; their water boils away from seven
// tenths of the way in while the soup thickens from three. Both simmer from the first frame of their loops.
void boilBeans(Station& pot, float seconds) {
    settlePot(pot);
    decor::loopFramesAnew(pot.part(kBeans), "T42_PotBeans%d.png", 1, kSimmerFrames, kFrameSeconds);
    decor::loopFramesAnew(pot.part(kSoup), "T42_PotSoup%d.png", 1, kSimmerFrames, kFrameSeconds);
    anim::steamFrom(pot, seconds * kSteamShare);
    anim::brownOver(pot, seconds, {.rawFrom = 0.7f, .rawFor = 0.2f, .cookedFrom = 0.3f, .cookedFor = 0.4f});
}

// The sausage slices jiggle in the boiled beans once they have dropped in, and sink from seven tenths of the way in
// as they show in the soup from three tenths to seven; the soup keeps the look its beans boiled to. The sunk slices and
// the seven beans that bob in the soup, shown at once, jiggle less, from the moment the sausage goes in.
constexpr float kSlicesSettle = 0.23f;
constexpr anim::Browning kSausageSinks{.rawFrom = 0.7f, .rawFor = 0.2f, .cookedFrom = 0.3f, .cookedFor = 0.4f};

void boilSoup(Station& pot, float seconds) {
    for (Part* slice : pot.parts(kSausageLayer)) {
        slice->run(sequence(delay(kSlicesSettle), callWith([](Node& self) { jiggle(self, kSlicesReach); })));
        slice->run(sequence(delay(seconds * kSausageSinks.rawFrom), fadeOut(seconds * kSausageSinks.rawFor)));
    }
    for (Part* sunk : pot.parts(kSunkSausageLayer)) {
        sunk->restart();
        sunk->setOpacity(0);
        sunk->run(sequence(delay(seconds * kSausageSinks.cookedFrom), fadeIn(seconds * kSausageSinks.cookedFor)));
        jiggle(*sunk, kSoupReach);
    }
    for (Part* bean : pot.parts(kSimmerLayer)) {
        bean->restart();
        jiggle(*bean, kSoupReach);
    }
    settlePot(pot);
}

// The cheese goes on as two heaps of cubes and the lemon as two slices, each piece a layer of its own.
const PartRows kSoupPlateParts{
    {"T42_SoupPlate2.png", {.tag = kSoupLayer}},
    {"T42_SoupPlate3.png", {.tag = kCouveLayer}},
    {"T42_SoupPlate%d.png", 4, 5, {.tag = kCheeseLayer}},
    {"T42_SoupPlate%d.png", 6, 7, {.tag = kLemonLayer}},
};

const PartRows kGrillParts{
    {"T42_Grill2.png", {.tag = kTagRaw}},
    {"T42_Grill3.png", {.tag = kTagCooked}},
    {"T42_Grill4.png", {.tag = kTagBurnt}},
};

// The cabbage goes on as five leaves and the tomato as two slices, each piece a layer of its own.
const PartRows kMeatPlateParts{
    {"T42_MeatPlate2.png", {.tag = kMeatLayer}},
    {"T42_MeatPlate%d.png", 3, 7, {.tag = kCabbageLayer}},
    {"T42_MeatPlate%d.png", 8, 9, {.tag = kTomatoLayer}},
    {"T42_MeatPlate10.png", {.tag = kSauceLayer}},
};

constexpr const char* kPressLid = "Lid";
constexpr const char* kPressPusher = "Pusher";
constexpr const char* kPressTrim = "Trim";
constexpr const char* kPressCheese = "Cheese";
constexpr const char* kPressCrumbs = "Crumbs";
constexpr Vec2 kLidUp{-28, 36};
constexpr Vec2 kLidDown{0, -5};
constexpr Vec2 kLidBend{7, 32};
constexpr Vec2 kPushedTo{-51, 12};
constexpr Vec2 kTrimOff{-60, 0};
constexpr Vec2 kCrumbsFrom{0, 30};
constexpr float kCrumbsStagger = 0.02f;

const PartRows kPressParts{
    {"T42_Press6.png", {.name = kPressPusher}},
    {"T42_Press7.png", {.name = kPressTrim}},
    {"T42_Press2.png", {.tag = kTagRaw}},
    {"T42_Press3.png", {.tag = kTagCooked}},
    {"T42_Press4.png", {.scale = 0, .opacity = 0, .hidden = true, .name = kPressCheese}},
    {"T42_Press%d.png", 8, 10, {.at = kCrumbsFrom, .hidden = true, .name = kPressCrumbs}},
    {"T42_Press5.png", {.at = kLidUp, .name = kPressLid}},
};

// Puts the lid up, the pusher and the sheet's trim back and takes the cheese off; a ball of dough waits under the lid.
void pressAtRest(Station& maker) {
    for (Part* part : maker.parts()) {
        if (part->tag() == kTagEmptyLayer) part->rest();
    }
    for (Part* dough : maker.parts(kTagRaw)) dough->restart();
}

// The lid swings down on the dough, which spreads under it, holds there and swings back up while the flat bun comes
// through. Halfway the pusher slides the trimmed edge off to the left, where it fades, and comes back; the cheese
// swells on the bun and its crumbs drop on, one after another.
void press(Station& maker, float seconds) {
    const auto of = [seconds](float share) { return seconds * share; };
    pressAtRest(maker);
    anim::brownOver(maker, seconds, kPressBrowning);
    anim::play(maker.parts(kTagRaw),
               together(sequence(delay(of(kDoughSwellFrom)), scaleTo(of(kDoughSwellFor), kDoughSwell.x, kDoughSwell.y)),
                        sequence(delay(of(kPressBrowning.rawFrom)), fadeOut(of(kPressBrowning.rawFor)))));
    maker.part(kPressLid).run(sequence(bezierTo(of(0.3f), kLidUp, kLidBend, kLidDown), delay(of(0.13f)),
                                       bezierTo(of(0.2f), kLidDown, kLidBend, kLidUp)));
    maker.part(kPressPusher)
        .run(sequence(delay(of(0.5f)), moveTo(of(0.3f), kPushedTo), scaleTo(of(0.05f), 1, 1.2f), delay(of(0.1f)),
                      moveTo(of(0.1f), Vec2{})));
    maker.part(kPressTrim)
        .run(sequence(delay(of(0.5f)), moveTo(of(0.3f), kPushedTo),
                      together(moveTo(of(0.1f), kTrimOff), fadeOut(of(0.1f)))));
    Part& cheese = maker.part(kPressCheese);
    cheese.setVisible(true);
    cheese.run(sequence(delay(of(0.85f)), together(scaleTo(of(0.05f), 1), fadeIn(of(0.05f)))));
    float wait = of(0.9f);
    for (Part* crumb : maker.parts(kPressCrumbs)) {
        crumb->run(sequence(delay(wait), show(), moveTo(of(0.1f), Vec2{})));
        wait += kCrumbsStagger;
    }
}

const PartRows kOvenParts{
    {"T42_OvenGlow.png", {.z = 0, .hidden = true, .name = kGlow}},
    {"T42_Oven2.png", {.tag = kTagRaw}},
    {"T42_Oven3.png", {.tag = kTagCooked}},
    {"T42_Oven4.png", {.tag = kTagBurnt}},
};

// The dough swells from four tenths of its size to its own over a fifth of the bake, goes golden from a fifth of the
// way in to three, and its raw look is gone by seven tenths. The steam rises and the fire behind the bun comes on a
// twentieth of the way in; the fire dims and brightens, 0.3 s each way, until the bun is baked.
constexpr float kOvenFireShare = 0.05f;
constexpr float kOvenFireSeconds = 0.3f;
constexpr int kOvenFireDim = 100;
constexpr anim::Browning kBunBrowning{.rawFrom = 0.3f, .rawFor = 0.4f, .cookedFrom = 0.2f, .cookedFor = 0.4f};

void bakeBun(Station& oven, float seconds) {
    anim::steamFrom(oven, seconds * kOvenFireShare);
    anim::brownOver(oven, seconds, kBunBrowning);
    anim::popIn(oven.parts(kTagRaw), seconds * 0.2f, 0.4f);
    Part& fire = oven.part(kGlow);
    fire.rest();
    fire.setVisible(false);
    fire.run(sequence(delay(seconds * kOvenFireShare), show(),
                      forever(fadeTo(kOvenFireSeconds, kOvenFireDim), fadeTo(kOvenFireSeconds, 255))));
}

void bunBaked(Station& oven) {
    oven.stopEmitter(kTagSteam);
    Part& fire = oven.part(kGlow);
    fire.rest();
    fire.setVisible(false);
}

const PartRows kBunPlateParts{
    {"T42_BunPlate2.png", {.tag = kBunLayer, .name = kFirstBun}},
    {"T42_BunPlate%d.png", 3, 8, {.tag = kBunLayer}},
};

const Hook kBunsLand = anim::withPart(kPlateSquash, kFirstBun, kBunIn);

// The juice rises in the glass while its small jug pours, and the cherry drops in as it is full. The jug shows over
// the glass's right rim, its spout over the mouth, and after a fifth of the run rises 15 points and leans 10 degrees
// further in while it pours; its stream runs down to the glass's floor.
constexpr const char* kGlassJug = "GlassJug";
constexpr Vec2 kGlassSpout{36, 85};
constexpr Vec2 kSpoutOnJug{6, 26};
constexpr float kJugSide = 44;
constexpr anim::SmallJug kGlassPour{.jug = kGlassJug, .by = {0, 15}, .turn = -10};

const PartRows kGlassParts{
    {"T42_Glass2.png", {.tag = kJuiceLayer, .fills = true}},
    {"T42_Glass3.png", {.tag = kJuiceLayer}},
    anim::smallJugRow("T42_GlassJug.png", kGlassSpout, kSpoutOnJug, kJugSide, kGlassJug),
};

void dressGlass(Station& glass) {
    glass.part(kGlassJug).addPart("T42_GlassStream.png", anim::hangingStream(kSpoutOnJug, 0, kStreamPart));
}

void fillGlass(Station& glass, float seconds) {
    anim::smallJugPour(glass, seconds, kGlassPour);
}

}  // namespace r42
