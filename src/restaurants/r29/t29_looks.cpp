#include "restaurants/r29/t29_looks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "restaurants/kit/cook_timer.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace r29 {

namespace {

// The griller's coals and the ovens' fires glow slowly brighter and dimmer.
constexpr decor::Flicker kSlowGlow{.dim = {50, 60}, .bright = {250, 255}, .seconds = {1.5f, 2.0f}};

constexpr const char* kLever = "Lever";
constexpr const char* kBread = "Bread";
constexpr const char* kToast = "Toast";
constexpr const char* kSizzle = "Sizzle";
constexpr const char* kCover = "Cover";
// Where the fish's cover stands while it is off, and how far it is turned there.
constexpr Vec2 kCoverOff{80, 60};
constexpr float kCoverTurn = 50;
constexpr const char* kBrew = "Brew";
constexpr const char* kCrema = "Crema";
// The cream and the chocolate turn over in their bowls through a loop of frames, 0.03 s each.
constexpr const char* kTurning = "Turning";
constexpr float kTurnFrameSeconds = 0.03f;
constexpr int kTurnLastFrame = 30;
// What spreads over a dish as it comes, as the cream or the glaze over a cake, and what comes after the rest has
// begun, as the shadow of the cream or the glaze on a fish.
constexpr const char* kSpreads = "Spreads";
constexpr const char* kLate = "Late";

// The fat under a grilling fish and the coffee in the pouring jug bubble through a loop of frames.
constexpr int kBubbleFrames = 12;
constexpr float kBubbleFrameSeconds = 0.06f;

// The loop runs for as long as the station works, whole loops at the least once.
void bubbleFor(Part& part, const char* pattern, float seconds) {
    const float loop = kBubbleFrames * kBubbleFrameSeconds;
    const auto loops = static_cast<std::uint32_t>(std::max(1.f, std::ceil(seconds / loop)));
    part.run(
        sequence(show(), repeat(decor::frames(pattern, 0, kBubbleFrames - 1, kBubbleFrameSeconds), loops), hide()));
}

// The parts of a station from `first` on hop; those before them lie too deep in it to move.
void hopFrom(Station& station, std::ptrdiff_t first, const anim::Hop& hop) {
    const Parts parts = station.parts();
    anim::hop({parts.begin() + first, parts.end()}, hop);
}

// The tray slides in from the oven's mouth.
constexpr Vec2 kTrayOut{-10, -30};
// It stands out of the mouth so far when its cake is done.
constexpr Vec2 kTrayReady{-5, -10};
constexpr float kTraySlideShare = 0.05f;
// The lever goes down this far while the bread toasts.
constexpr Vec2 kLeverDown{-7, -24};
// The bread drops into the slot from this far above it, and the toast pops up as far.
constexpr Vec2 kBreadAbove{15, 82};
constexpr float kShakeWait = 0.28f;
constexpr float kShakeSeconds = 0.07f;

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("KQ2T29_MainBg.png", kScreenCenter);
    decor::sway(kitchen.addBackdrop("KQ2T29_Garland.png", {568, 600}, 2), 1.5f, 2.5f);
    kitchen.addScenery("KQ2T29_Counter.png", kScreenCenter, 1);

    // The flowers in the jug at the far left nod, each to a new angle now and then; the jug and its leaves stand
    // still.
    constexpr std::array<float, 7> kStems{0, 0, -26, -12, 2, 16, 28};
    Node& jug = decor::besideTheScreen(kitchen.playLayer(), {120, 200}, 2, true, 182);
    for (int flower = 0; flower < static_cast<int>(kStems.size()); ++flower) {
        MSSprite& piece = decor::overlay(jug, format("T29_Flower%d.png", flower));
        if (flower < 2) continue;
        decor::hinged(piece, {0.5f + kStems[static_cast<size_t>(flower)] / 120, 0.3f});
        piece.run(forever(callWith([](Node& self) { self.run(rotateTo(1, static_cast<float>(lookInt(-3, 3)))); }),
                          delay(0.7f)));
    }

    // The radio at the right end pulses to its music.
    Node& stand = decor::besideTheScreen(kitchen.playLayer(), {110, 86}, 3, false, 160);
    MSSprite& radio = decor::hinged(decor::overlay(stand, "T29_Radio.png"), {0.5f, 0});
    radio.run(forever(scaleTo(0.2f, 0.95f), scaleTo(0.2f, 1).eased(Ease::BackOut)));
}

const PartRows kJugParts{
    {"KQ2T29_Coffee_Brew0.png", {.hidden = true, .name = kBrew}},
};

namespace {

// The jug stands at 0.7, and goes its ways at that share of their length too. Over 0.2 s it rises and leans 40 degrees
// to the left, and over the run less 0.4 s it rises on and leans 10 degrees more; it comes home upright over the last
// 0.1 s of the last cup's fill. While a cup still fills after another, it rocks there, a second each way between two
// poses over its home.
constexpr float kJugScale = 0.7f;
constexpr float kJugEdge = 0.2f;
constexpr anim::TiltPour kJugTilt{.to = engine::Vec2{0, 17} * kJugScale,
                                  .tip = -40,
                                  .by = engine::Vec2{0, 25} * kJugScale,
                                  .tipBy = -10,
                                  .edge = kJugEdge,
                                  .comesBack = false};
constexpr float kJugHome = 0.1f;
struct Pose {
    engine::Vec2 lift;
    float turn;
};
constexpr Pose kRockLow{engine::Vec2{0, 42} * kJugScale, -50};
constexpr Pose kRockHigh{engine::Vec2{0, 47} * kJugScale, -45};
constexpr float kRockSeconds = 1;
// The stream hangs from the spout, and shows 0.2 s into the run, growing down to the coffee in the cup over 0.1 s.
constexpr engine::Vec2 kSpout{5, 86};
constexpr float kStreamShows = 0.2f;
constexpr float kStreamGrows = 0.1f;
// The coffee rises in the jug's cup from 0.2 s into the run until 0.2 s before its end.
constexpr float kCupFillWaits = 0.2f;
constexpr float kCupFillSpares = 0.4f;
// The jug's cup stands on the counter under its spout, at the jug's share of a cup's size, behind the cups. It is a
// part of the jug, drawn in front of it and behind its stream, and stays where it stands however the jug moves.
constexpr engine::Vec2 kPourCupAt{968, 296};
constexpr float kPourCupScale = 0.9f * kJugScale;
constexpr const char* kPourCup = "PourCup";
constexpr const char* kPoured = "Poured";

struct CoffeePour {
    int firstCup = 0;
    Station* jug = nullptr;
    bool moving = false;
    bool rocking = false;
    bool homing = false;
};

// How long the cup that fills last has to go.
float lastCupLeft(const Station& cup) {
    float left = 0;
    for (const Station* other : cup.group().stations()) {
        if (other->getIsBusy() && other->runningTimer()) left = std::max(left, other->runningTimer()->secondsLeft());
    }
    return left;
}

// The stream hangs straight down from the spout, however the jug leans, to the coffee in the cup, the more of it the
// later into its growth.
void hangStream(Station& jug, Part& stream, const Fill& coffee, float grown) {
    stream.setRotation(-jug.rotation());
    const engine::Rect shape = coffee.toWorld().apply(coffee.frame().trimmed);
    const float surface = shape.bottom() + coffee.level() * shape.size.height;
    const float spout = jug.toWorld().apply(kSpout).y;
    stream.setScale(1, grown * std::max(spout - surface, 0.f) / (stream.height() * jug.scaleY()));
}

// The stream shows after `wait` and grows, then follows the jug for as long as it pours.
void runStream(Station& jug, const Fill& coffee, float wait) {
    Part& stream = jug.part(kStreamPart);
    stream.restart();
    stream.setVisible(false);
    stream.run(sequence(
        delay(wait), show(),
        tween(kStreamGrows, [&jug, &stream, &coffee](Node&, float done) { hangStream(jug, stream, coffee, done); }),
        forever(tween(1, [&jug, &stream, &coffee](Node&, float) { hangStream(jug, stream, coffee, 1); }))));
}

// Keeps the jug's cup standing where it stands on the counter.
void keepCupStill(Station& jug) {
    Part& cup = jug.part(kPourCup);
    cup.setPosition(jug.toParent().inverse().apply(kPourCupAt));
    cup.setRotation(-jug.rotation());
    cup.setScale(kPourCupScale / jug.scaleX());
}

// The jug goes its new way, and its cup, after it in each frame, stays put.
void moveJug(Station& jug, Action way) {
    jug.stopActionsBut(kLifeAction);
    jug.run(std::move(way));
    keepCupStill(jug);
    jug.run(forever(tween(1, [](Node& node, float) { keepCupStill(static_cast<Station&>(node)); })));
}

Action rocking(Vec2 home) {
    return forever(together(moveTo(kRockSeconds, home + kRockHigh.lift), rotateTo(kRockSeconds, kRockHigh.turn)),
                   together(moveTo(kRockSeconds, home + kRockLow.lift), rotateTo(kRockSeconds, kRockLow.turn)));
}

void pourCoffee(const std::shared_ptr<CoffeePour>& pour, Station& jug, float seconds) {
    pour->jug = &jug;
    pour->moving = true;
    pour->rocking = false;
    pour->homing = false;
    const Vec2 home = jug.slot().at;
    bubbleFor(jug.part(kBrew), "KQ2T29_Coffee_Brew%d.png", seconds);
    moveJug(jug, sequence(anim::tiltPour(home, std::max(seconds - kJugEdge, 0.f), kJugTilt),
                          call([pour] { pour->moving = false; })));

    Part& cup = jug.part(kPourCup);
    cup.setVisible(true);
    Part& coffee = cup.part(kPoured);
    anim::rise({&coffee}, std::max(seconds - kCupFillSpares, 0.f), kCupFillWaits);
    const auto& fill = static_cast<const Fill&>(coffee);

    runStream(jug, fill, kStreamShows);

    // As the last cup has the last of its fill to go, the jug stops pouring and comes home.
    Station* first = jug.kitchen().station(pour->firstCup);
    cup.run(forever(tween(1, [pour, first, home](Node&, float) {
        const float left = lastCupLeft(*first);
        if (pour->homing || left > kJugHome) return;
        pour->homing = true;
        Station& jug = *pour->jug;
        jug.part(kStreamPart).rest();
        // This frame has gone by before the motion takes its first step, so it has one frame less than the fill.
        const float homing = std::max(left - kFrameSeconds, 0.f);
        moveJug(jug, together(moveTo(homing, home), rotateTo(homing, 0)));
    })));
}

// A cup is full while another still fills: the jug, done with its first motion, rocks where it stands.
void rockJug(CoffeePour& pour, const Station& cup) {
    if (!pour.jug || pour.moving || pour.rocking || pour.homing || lastCupLeft(cup) <= 0) return;
    pour.rocking = true;
    Station& jug = *pour.jug;
    const Vec2 home = jug.slot().at;
    jug.setPosition(home + kRockLow.lift);
    jug.setRotation(kRockLow.turn);
    moveJug(jug, rocking(home));
}

// A cup that starts to fill as the jug comes home, while the last cup has the last of its fill to go: the jug leans in
// again as it first did, and rocks there until that cup too is nearly full.
void leanInAgain(CoffeePour& pour) {
    if (!pour.homing) return;
    pour.homing = false;
    pour.rocking = true;
    Station& jug = *pour.jug;
    const Vec2 home = jug.slot().at;
    moveJug(jug, sequence(together(moveTo(kJugEdge, home + kRockLow.lift), rotateTo(kJugEdge, kRockLow.turn)),
                          rocking(home)));
    runStream(jug, static_cast<const Fill&>(jug.part(kPourCup).part(kPoured)), kJugEdge);
}

}  // namespace

CoffeeMachine coffeeMachine(int firstCup) {
    auto pour = std::make_shared<CoffeePour>();
    pour->firstCup = firstCup;
    return {
        .dress =
            [](Station& jug) {
                jug.addPart("KQ2T29_Coffee_Cup1.png", {.byAnchor = true, .z = 2, .hidden = true, .name = kPourCup})
                    .addPart("KQ2T29_Coffee_Cup2.png", {.name = kPoured, .fills = true});
                PartStyle stream = anim::hangingStream(kSpout, 0, kStreamPart);
                stream.z = 3;
                jug.addPart("KQ2T29_CoffeeStream.png", stream);
            },
        .onStart = [pour](Station& jug, float seconds) { pourCoffee(pour, jug, seconds); },
        .onPour = [pour](Station&, float) { leanInAgain(*pour); },
        .onFinish = [pour](Station&) { pour->moving = pour->rocking = pour->homing = false; },
        .onArrive =
            [pour](Station& cup) {
                crownCoffee(cup);
                rockJug(*pour, cup);
            },
    };
}

const PartRows kCupParts{
    {"KQ2T29_Coffee_Cup2.png", {.tag = kCoffeeLayer, .fills = true}},
    {"KQ2T29_Coffee_Cup3.png", {.tag = kCoffeeLayer, .anchor = {0.5, 0.35}, .name = kCrema}},
};

// A full cup squashes tall, then wide, 0.15 s a step, a tenth of a second later for each cup before it, and its crema
// grows from nothing to a little over its size in 0.15 s.
void crownCoffee(Station& cup) {
    static const Hook settles = anim::settleInTurn(0.1f, 0.15f);
    settles(cup);
    Part& crema = cup.part(kCrema);
    crema.restart();
    crema.setScale(0);
    crema.run(scaleTo(0.15f, 1.1f));
}

const PartRows kToasterParts{
    {"KQ2T29_Bread_Toaster4.png", {.hidden = true, .name = kBread}},
    {"KQ2T29_Bread_Toaster2.png", {.hidden = true, .name = kToast}},
    {"KQ2T29_Bread_Toaster3.png", {.name = kLever}},
};

// The toast steams out of the toaster's body, right of its middle, at full size.
constexpr Vec2 kToasterSteamAt{90, 55};

void dressToaster(Station& toaster) {
    toaster.addSteamAndSmoke(kToasterSteamAt);
}

// The bread drops into the slot as the lever goes down and holds it, and it toasts there over the whole time, the raw
// look going over the last three tenths.
void runToaster(Station& toaster, float seconds) {
    constexpr float kDrop = 0.15f;
    toaster.part(kLever).run(moveBy(0.1f, kLeverDown));
    Part& bread = toaster.part(kBread);
    bread.restart();
    const Vec2 home = bread.position();
    bread.setPosition(home + kBreadAbove);
    bread.run(moveTo(kDrop, home));
    bread.run(sequence(delay(seconds * 0.7f), fadeOut(seconds * 0.3f), hide()));
    Part& toast = toaster.part(kToast);
    toast.restart();
    toast.setOpacity(0);
    toast.run(fadeIn(seconds));
    // A toaster that runs for more than a second shakes a little from 0.28 s in, and bounces as the toast pops up.
    if (seconds <= 1) return;
    const float own = toaster.slot().scale;
    const int shakes = static_cast<int>(seconds / (2 * kShakeSeconds) - 4);
    const float shaking = kShakeWait + 2 * kShakeSeconds * static_cast<float>(std::max(shakes, 0));
    toaster.run(sequence(delay(kShakeWait),
                         repeat(sequence(scaleTo(kShakeSeconds, own * 0.98f), scaleTo(kShakeSeconds, own)),
                                static_cast<std::uint32_t>(std::max(shakes, 0))),
                         delay(std::max(seconds - kToastPopsAhead - shaking, 0.0f)), call([&toaster] {
                             anim::squash(toaster, {{1.15f, 0.85f}, {0.85f, 1.15f}});
                         })));
}

// At the end the lever comes up and the toast pops up out of the slot and back before it goes onto the plates; both
// end by themselves.
void restToaster(Station& toaster) {
    constexpr float kPopWait = 0.15f;
    constexpr float kPop = 0.08f;
    anim::rest(toaster.parts());
    Part& toast = toaster.part(kToast);
    const Vec2 home = toast.position();
    toast.setVisible(true);
    toast.run(sequence(delay(kPopWait), together(moveTo(kPop, home + kBreadAbove), scaleTo(kPop, 1.05f)),
                       together(moveTo(kPop, home), scaleTo(kPop, 1)), hide()));
    Part& lever = toaster.part(kLever);
    lever.setPosition(lever.position() + kLeverDown);
    lever.run(moveBy(0.1f, -kLeverDown));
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
    place.addPart("KQ2T29_Fish_Sizzle0.png", {.hidden = true, .name = kSizzle});
    place.addPart("KQ2T29_Fish_GrillerFood4.png", {.z = 2, .hidden = true, .name = kCover});
    // The fish steams, and smokes once it burns, from the middle of its place, over the cover.
    place.addSteamAndSmoke(place.center(), 0.9f);
}

// The fish springs onto the bars and the fat spits under it. A twentieth of the way in the cover comes down over it,
// squashes and pulses until just before the fish is done, bounces, and lifts off 0.1 s before the end; the fish has
// browned by six tenths of the time, and the steam rises from a tenth.
void grillFish(Station& place, float seconds) {
    for (Part* raw : place.parts(kTagRaw)) {
        raw->restart();
        raw->setScale(0);
        raw->run(scaleTo(seconds * 0.05f, 1));
        raw->run(sequence(delay(seconds * 0.4f), fadeOut(seconds * 0.2f), hide()));
    }
    anim::play(place.parts(kTagCooked), sequence(fadeTo(0, 0), delay(seconds * 0.1f), fadeIn(seconds * 0.5f)));
    anim::steamFrom(place, seconds * 0.1f);
    bubbleFor(place.part(kSizzle), "KQ2T29_Fish_Sizzle%d.png", seconds);

    const float closes = seconds * 0.05f;
    Part& cover = place.part(kCover);
    anim::putOn(cover, seconds, {.from = closes, .off = kCoverOff, .turn = kCoverTurn});
    anim::pulse(cover, {.from = closes, .until = seconds - 0.2f, .squash = {{1.2f, 0.8f}}});
}

void restCover(Station& place) {
    place.part(kCover).rest();
}

// Each part of the bento has its own box: the fish in the large one, with its glaze, lemon, sprig and sesame, and the
// cabbage, egg and rice in the small ones.
const PartRows kBentoPlateParts{
    {"KQ2T29_Fish_Plate2.png", {.tag = kFishLayer}},
    {"KQ2T29_Fish_Plate6.png", {.tag = kFishLayer, .z = 2, .name = kLate}},
    {"KQ2T29_Fish_Plate%d.png", 7, 9, {.tag = kFishLayer, .z = 3}},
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

// The tray slides in from the oven's mouth and the cake bakes: the batter shows until nine tenths of the time, and
// the baked cake comes over it between two and six tenths. When it is done the tray slides out a little, ready to be
// taken. The ovens glow while any of them bakes.
void slideIntoOven(Station& tray, float seconds, MSSprite& glow) {
    const Vec2 home = tray.slot().at;
    const float slide = seconds * kTraySlideShare;
    tray.setPosition(home + kTrayOut);
    tray.run(sequence(moveTo(slide, home), delay(seconds - slide), moveTo(slide, home + kTrayReady)));
    anim::brownOver(tray, seconds, {.rawFrom = 0.9f, .rawFor = 0.1f, .cookedFrom = 0.2f, .cookedFor = 0.4f});
    if (!glow.isActing()) anim::ovenGlow(glow);
}

void ovenDone(Station& tray, MSSprite& glow) {
    const auto& trays = tray.group().stations();
    if (std::ranges::any_of(trays, [&](const Station* other) { return other != &tray && other->getIsBusy(); })) return;
    glow.stopAllActions();
    glow.setOpacity(0);
}

// The cream's swirls and the glaze grow from the crown of the cake, a little left of its middle; the swirls' shadow
// lies under them, and the eggs on top.
const PartRows kCakePlateParts{
    {"KQ2T29_Donut_Plate2.png", {.tag = kCakeLayer}},
    {"KQ2T29_Donut_Plate3.png", {.tag = kCreamLayer, .anchor = {0.45, 0.75}, .z = 2, .name = kSpreads}},
    {"KQ2T29_Donut_Plate5.png", {.tag = kCreamLayer, .name = kLate}},
    {"KQ2T29_Donut_Plate%d.png", 6, 9, {.tag = kCreamLayer, .z = 3}},
    {"KQ2T29_Donut_Plate4.png", {.tag = kChocoLayer, .anchor = {0.45, 0.7}, .z = 2, .name = kSpreads}},
    {"KQ2T29_Donut_Plate%d.png", 10, 11, {.tag = kChocoLayer, .z = 3}},
};

// The pieces of a dish come 0.04 s apart in their order: what spreads grows in place from the tap, what comes late
// grows three times as late as its turn, and each other piece drops 60 points onto the dish in 0.15 s. The plate
// squashes under them.
Hook piecesIn(int layer) {
    return [layer](Station& plate) {
        kLandingSquash(plate);
        constexpr float kStep = 0.04f;
        constexpr float kSeconds = 0.15f;
        const Parts pieces = plate.parts(layer);
        const auto named = [&pieces](std::string_view name) {
            Parts found;
            std::ranges::copy_if(pieces, std::back_inserter(found),
                                 [name](const Part* piece) { return piece->name() == name; });
            return found;
        };
        float turn = 0;
        for (Part* piece : named(kSpreads)) {
            anim::enter({piece}, {.scale = {0, 0}, .seconds = kSeconds, .wait = turn});
            turn += kStep;
        }
        for (Part* piece : named(kLate)) {
            anim::enter({piece}, {.scale = {0, 0}, .seconds = kSeconds, .wait = (turn + kStep) * 3});
            turn += kStep;
        }
        for (Part* piece : named("")) {
            anim::enter({piece}, {.from = {0, 60}, .seconds = kSeconds, .wait = turn});
            turn += kStep;
        }
    };
}
void lightGriller(MSSprite& griller) {
    decor::flickerAtRandomPace(decor::overlay(griller, "KQ2T29_Fish_GrillerGlow.png"), kSlowGlow);
    decor::addParticles(griller, "KQ2T20_GrillParticle.plist", {165, 50}, 1);
}

MSSprite& lightOvens(MSSprite& base) {
    constexpr float kOvenStep = 92;
    constexpr Vec2 kMiddleChimney{165, 145};
    constexpr Vec2 kOvenFire{165, 36};
    for (int oven = -1; oven <= 1; ++oven) {
        decor::addParticles(base, "KQ2T29_OvenSmoke.plist", kMiddleChimney + Vec2{oven * kOvenStep, 0}, 1);
    }
    // A fire burns low in the middle mouth all the while.
    decor::addParticles(base, "KQ2T29_OvenFire.plist", kOvenFire, 1);
    MSSprite& glow = decor::overlay(base, "KQ2T29_Oven_Base2.png");
    glow.setOpacity(0);
    decor::flickerAtRandomPace(decor::overlay(base, "KQ2T29_Oven_Base5.png"), kSlowGlow);
    return glow;
}

namespace {

constexpr const char* kWhisk = "Whisk";
constexpr const char* kMound = "Mound";
constexpr const char* kFreshMound = "FreshMound";
constexpr int kTagFlour = 1207;
// Where the whisk comes in from and goes back to, on its canvas, and how far it is turned there.
constexpr Vec2 kWhiskOut{10, 70};
constexpr float kWhiskTurn = 20;
constexpr float kWhiskSwing = 0.2f;
// The puff comes this long after the tap, and the mound it shakes is gone as the shaking ends; a fresh mound rises 30
// points and settles from this long after the tap.
constexpr float kPuffWait = 0.2f;
constexpr float kFreshWait = 0.55f;
constexpr float kFreshRise = 30;
// A helping taken within this long of the one that beat the dough beats it no more.
constexpr float kBeatSeconds = 1;
// The mounds grow and squash about a point low on their left.
constexpr Vec2 kMoundPivot{0.25f, 0.3f};

Action wideThenTall() {
    return sequence(scaleTo(0.1f, 1.2f, 0.8f), scaleTo(0.1f, 0.8f, 1.2f), scaleTo(0.1f, 1));
}

}  // namespace

const PartRows kDoughBowlParts{
    {"KQ2T29_Donut_Raw2.png"},
    {"KQ2T29_Donut_Raw4.png", {.anchor = kMoundPivot, .hidden = true, .name = kFreshMound}},
    {"KQ2T29_Donut_Raw5.png", {.anchor = kMoundPivot, .name = kMound}},
    {"KQ2T29_Donut_Raw6.png", {.hidden = true, .name = kWhisk}},
};

// The flour puffs from 20 points under the bowl's middle, at 0.7 of the steam's size.
void dressDoughBowl(Station& bowl) {
    bowl.addEmitter(kSteamFile, {.tag = kTagFlour, .at = bowl.center() - Vec2{0, 20}, .z = 1, .scale = 0.7f});
}

// A helping taken, the whisk swings into the batter, beats it with a squash, wide and then tall, and swings out again.
// At 0.2 s a puff of flour rises off the bowl for half a second and shakes the mound, which is gone 0.3 s later; from
// 0.55 s a fresh mound rises 30 points from nothing and settles in its place. Within a second of the last it does not
// start over.
void beatDough(Station& bowl) {
    Part& whisk = bowl.part(kWhisk);
    if (whisk.isActing()) return;
    whisk.restart();
    const Vec2 home = whisk.position();
    whisk.setPosition(home + kWhiskOut);
    whisk.setRotation(kWhiskTurn);
    const Action in = together(moveTo(kWhiskSwing, home), rotateTo(kWhiskSwing, 0));
    const Action out = together(moveTo(kWhiskSwing, home + kWhiskOut), rotateTo(kWhiskSwing, kWhiskTurn));
    const float beaten = 2 * kWhiskSwing + 3 * 0.1f;
    whisk.run(sequence(in, wideThenTall(), out, hide(), delay(kBeatSeconds - beaten)));

    Part& mound = bowl.part(kMound);
    mound.restart();
    mound.run(sequence(delay(kPuffWait), wideThenTall(), hide()));
    anim::emitFor(bowl, kTagFlour, kPuffWait, 0.5f);

    Part& fresh = bowl.part(kFreshMound);
    fresh.rest();
    fresh.setScale(0);
    fresh.run(sequence(delay(kFreshWait), show(), together(moveBy(0.1f, {0, kFreshRise}), scaleTo(0.1f, 1)),
                       moveBy(0.1f, {0, -kFreshRise})));
}

// The fish at the bottom of the tray comes first, under the others, and stays as they hop.
const PartRows kFishTrayParts{
    {"KQ2T29_Fish_Raw%d.png", 2, 5},
};

void hopFish(Station& tray) {
    hopFrom(tray, 1, {.height = 25, .seconds = 0.15f, .stagger = 0.02f});
}

// The egg at the back comes first, under the others.
const PartRows kEggTrayParts{
    {"KQ2T29_Fish_Egg5.png"},
    {"KQ2T29_Fish_Egg%d.png", 2, 4},
};

void hopEggs(Station& tray) {
    hopFrom(tray, 1, {.height = 25, .seconds = 0.18f, .stagger = 0.02f});
}

// The cream and the chocolate turn under the whip or the ladle, and the eggs lie on them.
const PartRows kCreamBowlParts{
    {"KQ2T29_Donut_CreamAnim0.png", {.name = kTurning}},
    {"KQ2T29_Donut_Cream%d.png", 2, 6},
};

const PartRows kChocoBowlParts{
    {"KQ2T29_Donut_ChocoAnim0.png", {.name = kTurning, .idles = true}},
    {"KQ2T29_Donut_Choco%d.png", 2, 4},
};

// A helping taken, the eggs in the bowl hop one after another; what turns and the whip or the ladle stay.
void hopBowlEggs(Station& bowl) {
    hopFrom(bowl, 2, {.height = 30, .seconds = 0.18f, .stagger = 0.02f});
}

void dressChocoBowl(Station& bowl) {
    bowl.part(kTurning).run(
        forever(decor::frames("KQ2T29_Donut_ChocoAnim%d.png", 0, kTurnLastFrame, kTurnFrameSeconds)));
}

// A helping taken, the cream turns over twice in its bowl, unless it is turning already, and the scoop hops.
void stirCream(Station& bowl) {
    Part& cream = bowl.part(kTurning);
    if (!cream.isActing()) {
        cream.run(repeat(decor::frames("KQ2T29_Donut_CreamAnim%d.png", 0, kTurnLastFrame, kTurnFrameSeconds), 2));
    }
    hopBowlEggs(bowl);
}

}  // namespace r29
