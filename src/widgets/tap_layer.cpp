/*
 * Turns touches and the back key into presses of declared buttons. A finished touch passes the
 * lock, then interceptTap, then the hit test, and ends in press, which gives the feedback, sets
 * the lock and runs the effect now or later. The lock is not a flag: it is any action running on
 * the content node, so pop-in animations and plain delays lock alike.
 */
#include "widgets/tap_layer.h"

#include "engine/scene/actions.h"
#include "state/hint_gate.h"
#include "state/sound.h"
#include "state/stored.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace {

bool isUnder(const Node& node, Vec2 world) {
    // Every ancestor has to let the point in, so a button scrolled out of a clipping parent cannot
    // be hit there.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (!above->letsTouchesIn(world)) return false;
    }
    return node.containsWorldPoint(world);
}

}  // namespace

// A modal layer claims every touch as it begins; any other claims only one that starts on an
// answering button and leaves the rest to the layers below.
TapLayer::TapLayer(bool modal) : modal_(modal), content_(add<Layer>()) {
    content_->setSize(kDesignSize);
    listen({
        .began = [this, modal](const Touch& touch) { return modal || buttonAt(touch.location); },
        .ended = [this](const Touch& touch) { touchEnded(touch); },
        .wheel = [modal](Vec2, Vec2) { return modal; },
    });
    onBackKey([this, modal] { return pressBackButton() || modal; });
}

void TapLayer::lockFor(float seconds) {
    content_->run(delay(seconds));
}

void TapLayer::lockThen(float seconds, Callback then) {
    content_->run(after(seconds, std::move(then)));
}

void TapLayer::lockForGood() {
    content_->run(forever(delay(1)));
}

Node* TapLayer::buttonWithIdentity(int identity) const {
    for (const Button& button : buttons_) {
        if (button.how.identity == identity && button.node && button.node->isShown()) return button.node;
    }
    return nullptr;
}

void TapLayer::onVideoReward(const std::string& placement, Callback reward, float interval) {
    schedule("video " + placement, interval, [placement, reward = std::move(reward)] {
        if (takeFlag(placement)) reward();
    });
}

bool TapLayer::answers(const Button& button) {
    const Tap& how = button.how;
    return button.node && button.node->isShown() && (!how.identity || checkForHintTap(*how.identity)) &&
           (!how.when || how.when());
}

const TapLayer::Button* TapLayer::buttonAt(Vec2 world) const {
    // Searched backwards so that the latest declared wins. A button that does not answer is passed
    // over, and an earlier one beneath it may take the tap.
    for (auto button = buttons_.rbegin(); button != buttons_.rend(); ++button) {
        if (button->node && isUnder(*button->node, world) && answers(*button)) return &*button;
    }
    return nullptr;
}

bool TapLayer::isLocked() const {
    // The action tagged kActionOpenToTaps is taken off the count; one more action beside it still
    // locks.
    return content_->actionCount() > (content_->isActing(kActionOpenToTaps) ? 1 : 0);
}

void TapLayer::touchEnded(const Touch& touch) {
    if (isLocked() || interceptTap(touch.location)) return;
    // Done before the lookup, because buttonAt returns a pointer into this vector and erasing
    // would move its elements.
    std::erase_if(buttons_, [](const Button& button) { return !button.node; });
    const Button* button = buttonAt(touch.location);
    if (button && button == buttonAt(touch.start)) press(*button);
}

bool TapLayer::pressBackButton() {
    if (!backButton_) return false;
    for (const Button& button : buttons_) {
        if (button.node.get() != backButton_.get()) continue;
        if (!isLocked() && answers(button)) press(button);
        break;
    }
    // The key counts as used even when the layer is locked or the button does not answer, so it
    // does not fall through to a screen below.
    return true;
}

// Takes a copy, because the effect may declare further buttons.
void TapLayer::press(Button button) {
    if (button.node->isActing(kActionSettling)) return;
    if (buttonsWaitForPopIn_ && !button.how.whilePoppingIn && button.node->isActing(kActionPoppingIn)) return;
    const Tap& how = button.how;
    if (how.squash) TapEffect(button.node);
    if (how.sound) ButtonSound();
    // Delay 0.2 with hold 0.3 locks for 0.5 seconds, while the effect runs at 0.2. With delay 0
    // the effect runs at once and only the hold locks.
    if (how.hold > 0) lockFor(how.delay + how.hold);
    if (how.delay > 0) {
        // A tutorial that began meanwhile has the screen: what the button opens would cover what it points at.
        const bool gateWasOpen = !isHintAvailable;
        // The hint is asked again only if none was running at the tap; otherwise answers() has
        // already let this identity through. A button without an identity runs in either case.
        lockThen(how.delay, [effect = std::move(button.effect), identity = how.identity, gateWasOpen] {
            if (!gateWasOpen || !identity || checkForHintTap(*identity)) effect();
        });
    } else {
        button.effect();
    }
}
