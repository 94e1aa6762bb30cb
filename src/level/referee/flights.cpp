/*
 * Animates pictures that fly or pop up over the level, taken from pools built in the constructor.
 * A flight asks launch for an idle picture and runs one sequence on it that ends hidden; when the
 * sequence is over, the picture counts as idle again. If all of a pool are in use, that flight is
 * skipped without notice. The serving sparkles and the confetti have no pool: they are single
 * nodes whose running actions are stopped and started afresh.
 */
#include "level/referee/flights.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "level/referee/level_hud.h"
#include "level/referee/sparkles.h"
#include "state/dispatch.h"
#include "state/language.h"
#include "state/level_state.h"
#include "widgets/kitchen_utils.h"
#include "widgets/labels.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"

using namespace engine;

namespace {

// Global depths: served dishes fly at 20, pictures bound for the goal at 30, and combos and
// lollipops stay at 0.
constexpr float kOverStations = 20;
constexpr float kOverEverything = 30;
constexpr float kServedDishSize = 70;
// Applies to dishes flying to the goal. A served dish takes half a second over any distance.
constexpr float kDishSpeed = 300;
constexpr float kDishPopSeconds = 0.5f;
constexpr int kTagComboLight = 1010;
constexpr int kTagComboText = 1011;
constexpr int kShortestPaidCombo = 3;
// A customer may take another lollipop while the first is still in the air, so every one of a full store can fly.
constexpr int kLollipopFlights = 10;
// Indexed by the run less kShortestPaidCombo, so the three colours cover runs of 3, 4 and 5.
constexpr Color kComboColors[] = {{54, 236, 49}, {255, 145, 62}, {143, 58, 243}};

Vec2 goalIcon() {
    return LevelHud::kGoalIconHome + Vec2{0, HeightAdjust};
}

// A curve that swings in from the left, a little differently each time.
Action swoopToGoal(float seconds, Vec2 from) {
    const Vec2 goal = goalIcon();
    const float swing = from.distanceTo(goal) < 100 ? 100 : lookFloat(100, 120);
    // The control point lies left of the goal and about halfway up the path, which bends the curve
    // to that side.
    const Vec2 control{goal.x - swing, (from.y + goal.y) / 2 + lookFloat(-50, 50)};
    return bezierTo(seconds, from, control, goal).eased(Ease::SineOut);
}

}  // namespace

Flights::Flights()
    : served_(makePool(12, "EmptyDot.png")),
      lollipops_(makePool(kLollipopFlights, "CandyUse.png")),
      combos_(makePool(10, "EmptyDot.png")),
      confetti_(add()) {
    // Only the pool of the main goal is filled. The others stay empty, so launch finds nothing in
    // them and their flights do nothing.
    switch (goalKind(kMainGoal)) {
        case kGoalCoins: coins_ = makePool(10, "Common_MoveCoinAnim1.png"); break;
        case kGoalLikes: likes_ = makePool(kSeatCount, getGoalImageName(kGoalLikes, false)); break;
        default: dishes_ = makePool(15, getGoalImageName(kGoalDishes, false));
    }
    const auto addTail = [](const Pool& pool, const char* file) {
        for (MSSprite* picture : pool) addSparkles(*picture, file, picture->size().center(), -1);
    };
    addTail(coins_, "CMNNew_TargetParticle.plist");
    addTail(coins_, "CMNNew_TargetTail.plist");
    addTail(likes_, "CoinTail.plist");
    addTail(lollipops_, "CMN_CandyParticle1.plist");

    for (MSSprite* combo : combos_) {
        // The children made here must match what showCombo looks up by tag under the same
        // LanguageID: the light exists only in the first form.
        if (LanguageID == 0) {
            createTPSprite(combo, "KQNew_CMNServeComboLighting1.png", {}, 1)->setTag(kTagComboLight);
            addLabel(combo, "", {158, 36},
                     {.font = kFontDisplay,
                      .size = 48,
                      .color = rgb(0xffe14d),
                      .outline = {rgb(0x7a4a10), 4},
                      .align = HAlign::Left})
                ->setTag(kTagComboText);
        } else {
            Label* text = createLabelTTF(combo, "", kFontDisplay, 40, {200, 50}, {}, kWhite);
            text->setOutline(kWhite, 2);
            text->setTag(kTagComboText);
        }
    }
    for (Node*& sparkles : serveSparkles_) {
        sparkles = add();
        addSparkles(*sparkles, "CMN_BoosterParticle1.plist", {}, 0);
        addSparkles(*sparkles, "CMN_BoosterParticle2.plist", {}, 0);
    }
    // The confetti starts at the top edge of the screen, which HeightAdjust moves on taller
    // screens.
    confetti_->setPosition(kScreenCenter.x, kDesignSize.height + HeightAdjust);
    for (int kind = 1; kind <= 6; ++kind) addSparkles(*confetti_, format("ComParticle%d.plist", kind), {}, 0);
}

Flights::Pool Flights::makePool(int count, const std::string& picture) {
    Pool pool(count);
    for (MSSprite*& member : pool) {
        member = createTPSprite(this, picture, kParked, 1);
        member->setVisible(false);
    }
    return pool;
}

// Idle means that no action is running. launch starts none itself, so the caller has to run one
// before the next launch, or the same picture is handed out twice. It undoes what an earlier
// flight left behind, such as a faded opacity, but not a changed picture, nor anything on the
// children.
MSSprite* Flights::launch(const Pool& pool, Vec2 from, float scale, float globalZ) {
    const auto idle = std::ranges::find_if(pool, [](const Node* member) { return !member->isActing(); });
    if (idle == pool.end()) return nullptr;
    MSSprite* picture = *idle;
    picture->setPosition(from);
    picture->setScale(scale);
    picture->setOpacity(255);
    picture->setGlobalZ(globalZ);
    picture->setVisible(true);
    return picture;
}

void Flights::duck() {
    // Takes pictures already in the air down from their raised depth too. The next launch sets a
    // picture's depth again.
    walk([](Node& node) { node.setGlobalZ(0); });
}

void Flights::serveDish(int recipe, Vec2 from, Vec2 to) {
    MSSprite* dish = launch(served_, from, 1, kOverStations);
    if (!dish) return;
    dish->setPicture(getItemImageName(recipe));
    // Follows setPicture, because the fit depends on the new picture's size. The dish starts at
    // one and a half times the resulting scale and shrinks to it on the way.
    AdjustScale1(dish, kServedDishSize);
    const float landed = dish->scale();
    dish->setScale(1.5f * landed);
    dish->run(sequence(together(jumpTo(0.5f, to, 50).eased(Ease::SineOut), scaleTo(0.5f, landed)), delay(0.1f),
                       fadeOut(0.1f), hide()));
}

void Flights::showCombo(int run, int price, Vec2 at) {
    LanguageID == 0 ? showComboPicture(run, price, at) : showComboText(run, at);
}

void Flights::showComboPicture(int run, int price, Vec2 at) {
    constexpr float kScale = 0.55f;
    MSSprite* combo = launch(combos_, at + Vec2{0, 22}, kScale, 0);
    if (!combo) return;
    // Comes before the price tag and the light are set up, as one depends on the picture's name
    // and the other on its size.
    combo->setPicture(getComboImage(run));
    // launch made it visible; it has to stay hidden for the first 0.1 s, until show.
    combo->setVisible(false);
    const Action rise = sequence(moveBy(0.9f, {0, 30}), moveBy(0.35f, {0, -6}), fadeOut(0.2f));
    const Action wobble = sequence(scaleTo(0.4f, 0.975f * kScale, 1.025f * kScale),
                                   scaleTo(0.4f, 1.025f * kScale, 0.975f * kScale), scaleTo(0.4f, kScale));
    combo->run(sequence(delay(0.1f), show(), together(rise, wobble), hide()));

    auto* priceTag = combo->child<Label>(kTagComboText);
    priceTag->setText(format("+%d", price));
    priceTag->setVisible(combo->pictureName().find("WithoutCoin") == std::string::npos);
    // launch restores only the opacity of the combo itself, so the tag and the light need their
    // own reset after the last fade.
    priceTag->setOpacity(255);
    // Fades in step with the picture, whose own fade starts after 0.1 + 0.9 + 0.35 = 1.35 s.
    priceTag->run(sequence(delay(1.35f), fadeOut(0.2f)));

    Node* light = combo->child(kTagComboLight);
    light->setPosition(combo->size().center());
    // No width but full height, so the light opens sideways.
    light->setScale(0, 1);
    light->setOpacity(255);
    light->run(sequence(delay(0.1f), scaleTo(0.9f, 1), fadeOut(0.3f)));
}

// The pictures are lettered in English.
void Flights::showComboText(int run, Vec2 at) {
    MSSprite* combo = launch(combos_, at + Vec2{0, 10}, 1, 0);
    if (!combo) return;
    auto* text = combo->child<Label>(kTagComboText);
    text->setText(format("+%d %s", run, MultiLanguage("Combo")));
    // The run must be from 3 to 5: 3 takes the first colour, 5 the last, and any other run would
    // read outside the array.
    text->setTextColor(kComboColors[run - kShortestPaidCombo]);
    text->setOpacity(255);
    text->run(sequence(delay(1.4f), fadeOut(0.2f)));
    // Starts flat, so the bounce unfolds it upwards. The sequence lasts 1.6 s, just as long as the
    // text's delay and fade.
    combo->setScale(0.5f, 0);
    combo->run(sequence(delay(0.1f), scaleTo(0.3f, 1).eased(Ease::BounceOut), moveBy(1, {0, 50}), delay(0.2f), hide()));
}

void Flights::flyCoin(Vec2 from) {
    MSSprite* coin = launch(coins_, from, 0.6f, kOverEverything);
    if (!coin) return;
    const Vec2 goal = goalIcon();
    coin->run(sequence(startSparkles(), scaleTo(0.3f, 1.3f), scaleTo(0.3f, 0.85f),
                       bezierTo(0.65f, from, from + Vec2{100, 100}, goal - Vec2{40, 40}).eased(Ease::SineInOut),
                       bezierTo(0.45f, goal - Vec2{80, 40}, goal - Vec2{40, 20}, goal).eased(Ease::SineInOut), hide(),
                       stopSparkles()));
}

void Flights::flyLike(Vec2 from) {
    MSSprite* like = launch(likes_, from, 0.6f, kOverEverything);
    if (!like) return;
    like->run(sequence(startSparkles(), scaleTo(0.1f, 2), delay(0.1f), scaleTo(0.1f, 0.9f), swoopToGoal(0.7f, from),
                       hide(), stopSparkles()));
}

float Flights::dishFlightSeconds(Vec2 from) {
    // A taller screen makes the dish fly faster, not the count come later.
    return kDishPopSeconds + from.distanceTo(LevelHud::kGoalIconHome) / kDishSpeed;
}

void Flights::flyDish(Vec2 from) {
    MSSprite* dish = launch(dishes_, from, 0.9f, kOverEverything);
    if (!dish) return;
    // The pop's two halves and the swoop add up to dishFlightSeconds, so whoever waits that long
    // meets the dish at the goal.
    dish->run(sequence(scaleTo(kDishPopSeconds / 2, 1.5f), scaleTo(kDishPopSeconds / 2, 0.9f),
                       swoopToGoal(dishFlightSeconds(from) - kDishPopSeconds, from), hide()));
}

void Flights::flyLollipop(Vec2 from, Vec2 to) {
    MSSprite* lollipop = launch(lollipops_, from, 1, 0);
    if (!lollipop) return;
    // The candy's trail keeps its spread as the lollipop shrinks onto the card.
    const auto trailScale = [](float scale) {
        return callWith([scale](Node& picture) {
            for (Node* child : picture.children()) {
                if (dynamic_cast<ParticleSystem*>(child)) child->setScale(scale);
            }
        });
    };
    // The first trailScale undoes the doubling left by this picture's previous flight; later 0.5
    // times 2 gives the trail its full size again. Sparkles stop 0.7 s before hide, which leaves
    // the last particles time to fade.
    lollipop->run(sequence(trailScale(1), startSparkles(), moveTo(0.6f, to), scaleTo(0, 0.5f), trailScale(2),
                           moveBy(0.7f, {0, 120}), delay(0.1f), stopSparkles(), fadeOut(0.45f), delay(0.25f), hide()));
}

void Flights::AddServeParticle(Vec2 from, int slot) {
    const Vec2 foot = kBubblePositions[slot] - Vec2{0, 70};
    Node* sparkles = serveSparkles_[slot];
    // Each seat has one sparkle node, so a second dish for the same seat cuts the first trail
    // short and starts over from the new place.
    sparkles->stopAllActions();
    sparkles->setPosition(from);
    // Weaves from side to side up the bubble, starting 70 below its position, then shoots upwards;
    // 1.36 s in all.
    sparkles->run(sequence(startSparkles(), moveTo(0.4f, foot + Vec2{20, 0}), moveTo(0.12f, foot + Vec2{-50, 50}),
                           moveTo(0.12f, foot + Vec2{50, 100}), moveTo(0.12f, foot + Vec2{0, 150}),
                           moveTo(0.6f, foot + Vec2{0, 600}), stopSparkles()));
}

void Flights::rainConfetti() {
    // Without this, the stop still pending from an earlier call would end the new rain early:
    // called again after 2 s, it would last only one more second.
    confetti_->stopAllActions();
    confetti_->run(sequence(startSparkles(), delay(3), stopSparkles()));
}
