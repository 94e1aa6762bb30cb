/*
 * Adds ready-made motion and glitter to a node that the caller passes in. Most of the effects loop
 * by themselves once started and need no further call, while wiggle() only returns an action for
 * the caller to run. The two video effects note the node's scale and rotation when they start and
 * come back to them in every round.
 */
#include "widgets/decorations.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/fx/particles.h"
#include "engine/gfx/animation.h"
#include "engine/scene/actions.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"
#include "widgets/tags.h"

using namespace engine;

namespace {

// A single sprite serves all the places, moving to another one at the start of each round. Its
// scale is 0 at that moment, so the jump is not seen.
void addSparkle(Node* parent, const char* picture, std::vector<Vec2> places, float peakScale) {
    if (places.empty()) return;
    auto* sparkle = createTPSprite(parent, picture, places.front(), 100);
    sparkle->setTag(kTagGlitter);
    sparkle->setScale(0);

    const auto moveOn = [places = std::move(places)](Node& node) mutable {
        // If the shuffle puts the present place first, the last one is taken instead, so with two
        // or more different places the sparkle never pops twice running in the same spot. With one
        // place it stays there.
        lookShuffle(places);
        node.setPosition(places.front() == node.position() ? places.back() : places.front());
    };
    // Each pop is followed by a rest a little longer than the pop itself.
    const float seconds = lookFloat(0.4f, 0.5f);
    sparkle->run(forever(callWith(moveOn), scaleTo(seconds, peakScale).eased(Ease::SineOut), delay(0.05f),
                         scaleTo(seconds, 0).eased(Ease::SineIn), delay(2 * seconds + 0.05f)));
}

ParticleSystem* addFountain(Node* parent, int number, float x, int z) {
    auto* fountain = parent->addChild(make<ParticleSystem>(format("ComParticle_Below%d.plist", number)), z);
    fountain->setTotalParticles(fountain->totalParticles() - 10);
    fountain->setPosition(x, -10);
    return fountain;
}

}  // namespace

void LevelCompleteParticle(Node* parent, int z) {
    for (const int number : {1, 3, 5, 6}) {
        addFountain(parent, number, -10 - WidthAdjust, z);
        ParticleStyle& mirrored = addFountain(parent, number, 1146 + WidthAdjust, z)->style();
        // The right-hand fountain uses the same particle file as the left, so its direction and
        // pull are replaced to make it lean inwards, to the left. Both stand equally far from x =
        // 568.
        mirrored.angle = {113, 27};
        mirrored.gravity = {-269, -292};
    }
}

void addCoinGliter(Node* parent, std::vector<Vec2> places, float peakScale) {
    addSparkle(parent, "UI_CoinGlitter.png", std::move(places), peakScale);
}

void addDiamondGliter(Node* parent, std::vector<Vec2> places, float peakScale) {
    addSparkle(parent, "UI_DiamondGlitter.png", std::move(places), peakScale);
}

void addGliter(Node* parent, std::vector<Vec2> places, float peakScale, bool coin) {
    addSparkle(parent, coin ? "KQUI_CoinGlitter.png" : "KQUI_DiamondGlitter.png", std::move(places), peakScale);
}

void addVideoButtonEffect(Node* button) {
    // A second start in mid-motion would take the swollen, tilted state for the resting one, and
    // the button would never return to its true shape.
    if (!button || button->isActing()) return;
    const Vec2 scale{button->scaleX(), button->scaleY()};
    const float upright = button->rotation();
    // The closing rest is drawn once, when the action is built, so a button keeps its own rhythm
    // and several of them drift out of step.
    button->run(forever(scaleTo(0.1f, scale.x + 0.15f, scale.y + 0.15f),
                        repeat(sequence(rotateTo(0.1f, upright - 5), rotateTo(0.1f, upright + 5)), 2),
                        rotateTo(0.1f, upright), scaleTo(0.1f, scale.x, scale.y), delay(lookFloat(1, 1.5f))));
}

void addVideoIconBeat(Node* icon, float rest) {
    constexpr float kTilt = 10;
    constexpr float kGrowth = 1.1f;
    constexpr float kStep = 0.1f;
    if (!icon || icon->isActing()) return;
    const Vec2 scale{icon->scaleX(), icon->scaleY()};
    const float upright = icon->rotation();
    // Growth is a factor here, so an icon mirrored by a scale of -1 swells to -1.1 and not towards
    // 0.
    const Action beat =
        sequence(together(scaleTo(kStep, scale.x * kGrowth, scale.y * kGrowth), rotateTo(kStep, upright - kTilt)),
                 together(scaleTo(kStep, scale.x, scale.y), rotateTo(kStep, upright)));
    icon->run(forever(repeat(beat, 2), delay(rest)));
}

void addHardLevelEffect(Node* thumbnail) {
    if (!thumbnail) return;
    // The thumbnail grows with each finished shift's layer, and the swirl follows its foot.
    constexpr Vec2 kFootByLayers[] = {{3, 13}, {3, 13}, {6, 8}, {3, 5}};
    // Counts 0 to 3, one for each layer present and visible, which is why the table above has four
    // entries.
    int layers = 0;
    for (const int tag : {202, 203, 204}) {
        if (const Node* layer = thumbnail->child(tag); layer && layer->isVisible()) ++layers;
    }

    const Vec2 foot = kFootByLayers[layers] + Vec2{thumbnail->width() / 2, 0};
    auto* holder = createTPSprite(thumbnail, "LS_HardLevelEffect.png", foot, -4);
    // The holder's own picture is hidden; it is there for its flattened scale. The swirl turns
    // inside it, so the squashed outline stays level instead of turning along.
    holder->setOpacity(0);
    holder->setScale(1, 0.7f);
    createTPSprite(holder, "LS_HardLevelEffect.png", centerOf(holder))->run(forever(rotateBy(3, 360)));
    createTPSprite(holder, "HardlevelEffect_Anim0.png", centerOf(holder), 1)
        ->run(forever(animate(Animation::numbered("HardlevelEffect_Anim", 0, 9, 0.15f))));
}

// The angles are absolute and each round ends at 0, so this suits a node that stands upright. It
// lasts 3 * seconds * times: 0.1 and 2 give 0.6 seconds.
Action wiggle(float degrees, float seconds, int times) {
    return repeat(sequence(rotateTo(seconds, -degrees), rotateTo(seconds, degrees), rotateTo(seconds, 0)), times);
}
