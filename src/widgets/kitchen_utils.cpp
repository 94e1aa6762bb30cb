/*
 * Gives stations their shared feedback: hops, a burn glow, an unlock show and the price and
 * picture of a combo. The glow is a named child of its station, made on first use and found again
 * by that name, so no pointer to it is kept. The unlock show also uses the item's opacity as its
 * state, locking it at the start and freeing it in the last step.
 */
#include "widgets/kitchen_utils.h"

#include "engine/fx/particles.h"
#include "engine/scene/actions.h"
#include "state/dispatch.h"
#include "state/level_state.h"
#include "state/stored.h"
#include "widgets/tags.h"

using namespace engine;

namespace {

constexpr const char* kBurnGlowName = "BurnEffectImage";
constexpr int kShortestCombo = 3;
constexpr int kLongestCombo = 5;

bool isCombo(int dishes) {
    return dishes >= kShortestCombo && dishes <= kLongestCombo;
}

// The layer may be gone when the step runs, hence the handle. The file name is kept as a bare
// pointer, so pass a literal.
Action sparkle(Node* layer, const char* file, Vec2 position) {
    return call([layer = Handle<>(layer), file, position] {
        if (!layer) return;
        auto* particles = layer->addChild(make<ParticleSystem>(file), 100);
        particles->setPosition(position);
        particles->setAutoRemove(true);
    });
}

}  // namespace

namespace {

bool secondTap = false;

}  // namespace

// Readers see each change through this reference but can't write to it.
const bool& IsDoubleTap = secondTap;

void setDoubleTap(bool second) {
    secondTap = second;
}

void JumpAllChild(Node* station, float step) {
    float wait = 0;
    for (Node* child : station->children()) {
        // The wait grows just for idle children, so a busy one leaves no gap: at a step of 0.1
        // with the second of three busy, the others hop at 0.1 and 0.2.
        if (!child->isActing()) child->run(sequence(delay(wait += step), jumpBy(0.1f, {}, 20)));
    }
}

void BurnEffectCommon(Node* station) {
    Node* glow = station->child(kBurnGlowName);
    if (!glow) {
        glow = createTPSprite(station, "KQNew_BurnEffectBack.png", {}, 2);
        glow->setName(kBurnGlowName);
    }
    // Ends a pulse still under way and gives a new glow its starting look, 0.4 in size and unseen,
    // which is also where the pulse ends.
    BurnEffectStopCommon(station);
    // A reset of the station hides the glow and moves it like any layer.
    glow->setVisible(true);
    glow->setPosition(centerOf(station));
    glow->run(sequence(delay(0.2f), together(scaleTo(0.38f, 0.7f), fadeTo(0.38f, 255)), delay(0.3f),
                       together(scaleTo(0.38f, 0.4f), fadeTo(0.38f, 0))));
}

void BurnEffectStopCommon(Node* station) {
    Node* glow = station->child(kBurnGlowName);
    if (!glow) return;
    glow->stopAllActions();
    glow->setScale(0.4f);
    glow->setOpacity(0);
}

void HintForItems(Node* layer, MSSprite* item) {
    HintForItems(layer, item, item->getIdentity());
}

void HintForItems(Node* layer, MSSprite* item, int identity) {
    // The key joins truck and identity, so the same identity in another truck gets its own show.
    if (!firstTime(format("HintForItems_%d_%d", RunningTruck, identity))) return;
    const Vec2 position = layer->toLocal(item->worldPosition());
    const float scale = item->scale();
    item->setOpacity(kOpacityLocked);
    item->run(sequence(delay(0.2f), scaleTo(0.4f, scale + 0.2f), sparkle(layer, "UnlockEffectPA.plist", position),
                       delay(0.5f), sparkle(layer, "UnlockEffectPA1.plist", position), delay(0.5f),
                       scaleTo(0.4f, scale), fadeTo(0, kOpacityUsable)));
}

int getComboPrice(int dishes) {
    if (!isCombo(dishes)) return 0;
    // The cast drops fractions: with a multiplier of 1.5, three dishes give 15, and four or five
    // give 22.
    return static_cast<int>((dishes == kShortestCombo ? 10.f : 15.f) * ComboMultiper);
}

std::string getComboImage(int dishes) {
    if (!isCombo(dishes)) return "CMNServeCombo_3.png";
    const bool withCoin = !runningShiftRules().combosWithoutCoin;
    return format(withCoin ? "CMNServeCombo_%d.png" : "CMNServeComboWithoutCoin_%d.png", dishes);
}
