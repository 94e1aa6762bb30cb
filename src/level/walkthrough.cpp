#include "level/walkthrough.h"

#include <utility>

#include "engine/gfx/clip.h"
#include "engine/gfx/color_layer.h"
#include "engine/scene/actions.h"
#include "level/hint/hint_hand.h"
#include "level/hint/hint_spotlight.h"
#include "level/pa_top_panel.h"
#include "state/hint_gate.h"
#include "state/language.h"
#include "widgets/hint_speech.h"
#include "widgets/labels.h"
#include "widgets/screen.h"
#include "widgets/tags.h"

using namespace engine;

namespace {

constexpr int kDimOpacity = 150;
constexpr float kHoleThreshold = 0.2f;
// A new overlay keeps taps from what is under it for this long, and a new hint keeps its hand back.
constexpr float kSettleSeconds = 0.25f;
constexpr int kTagLikeText = 1;
// The lessons' words stand out in near black on the speech popup.
constexpr Color kBodyInk{26, 26, 26};
// Risen beside the order, the popup and the chef stand this far above the station's ring.
constexpr float kClearOfStation = 15;

}  // namespace

Walkthrough* Walkthrough::addTo(Node& owner, int z) {
    return owner.addChild(make<Walkthrough>(), z, kTagHint);
}

void Walkthrough::init() {
    auto* outer = add<Clip>(kHoleThreshold, true);
    auto* inner = outer->add<Clip>(kHoleThreshold, true);
    // Three screens each way cover everything, however the owner is shifted.
    const Size screen = size();
    dimmer_ = inner->add<ColorLayer>(kBlack, screen * 3);
    dimmer_->setPosition(-screen.width, -screen.height);
    first_ = add<HintSpotlight>(*outer->makeStencil<Sprite>("HintCircleClip.png"));
    second_ = add<HintSpotlight>(*inner->makeStencil<Sprite>("HintCircleClip.png"));

    speech_ = add<HintSpeech>(kBodyInk);
    speech_->setChefTurnsIn(true);
    buildLikeCard();
    hand_ = add<HintHand>();
    tapLabel_ = addLabel(this, phrase("Tap anywhere to continue"), {568, 100},
                         {.size = 50, .box = {500, 50}, .outline = {kBlack, 3}, .z = 50});

    listen({.began = [this](const Touch&) {
        onTap();
        return true;
    }});
    run(after(kSettleSeconds, [this] { setSwallowsTouches(false); }));
    HideHint();
    // After the frame's actions, so that the hint stands where its target has just moved.
    scheduleUpdate();
}

void Walkthrough::update(float) {
    const Node* followed = followed_.get();
    if (!followed) return;
    const Vec2 now = followed->worldPosition() + fromFollowed_;
    if (now == pointedAt_) return;
    pointedAt_ = now;
    const Vec2 at = toLocal(now);
    if (highlightFollows_) first_->follow(at);
    hand_->follow(at);
    if (handTarget_) handTarget_ = now;
    if (tapTarget_) tapTarget_ = now;
}

void Walkthrough::buildLikeCard() {
    likeCard_ = createTPSprite(this, "KQLikePopup.png", {568, 360}, 0);
    createTPSprite(likeCard_, "KQLikePopupIcon.png", {201, 365}, 1);
    createLabelTTF(likeCard_, phrase("Collect Likes"), kFontBody, 30, {206, 50}, {331, 373}, kWhite)
        ->setOutline({196, 0, 48}, 2);
    auto* text = createLabelTTF(likeCard_, phrase("Serve order as fast as you can to collect you customer's like."),
                                kFontDisplay, 60, {885, 50}, {327, -40}, kWhite);
    text->setBold();
    text->setTag(kTagLikeText);
}

void Walkthrough::HideHint() {
    unschedule("settle");
    dimmer_->setOpacity(0);
    first_->switchOff();
    second_->switchOff();
    speech_->withdraw();
    hand_->withdraw();
    handTarget_.reset();
    tapTarget_.reset();
    followed_ = nullptr;
    closesOnTap_ = false;
    for (Node* part : {likeCard_, static_cast<Node*>(tapLabel_)}) {
        part->stopAllActions();
        part->setVisible(false);
    }
}

void Walkthrough::ShowHint(const Hint& hint) {
    HideHint();
    pointedAt_ = hint.position;
    followed_ = hint.follows;
    if (hint.follows) fromFollowed_ = hint.position - hint.follows->worldPosition();
    highlightFollows_ = !hint.popupAtPosition;
    const Vec2 at = toLocal(hint.position);
    dimmer_->setOpacity(hint.dimScreen ? kDimOpacity : 0);
    if (hint.popupAtPosition) {
        speech_->standAt(at);
    } else {
        first_->closeIn(at, hint.scale, hint.showRing);
        speech_->standBeside(first_->extent(), 135);
    }
    if (hint.secondPosition) {
        second_->mark(toLocal(*hint.secondPosition), hint.secondScale, hint.showRing);
        const Rect order = second_->extent();
        const Rect station = first_->extent();
        speech_->standBeside(order, 90);
        // Beside the order it could cover what the step asks to tap; it stands beside that instead, unless there the
        // chef's hat would cover the order: then it rises beside the order until it clears the station.
        if (!hint.popupAtPosition && speech_->room().intersects(station)) {
            speech_->standBeside(station, 135);
            if (speech_->chefUnder(order)) {
                speech_->standBeside(order, 90);
                if (!speech_->riseAbove(station, kClearOfStation) || speech_->room().intersects(order))
                    speech_->standBeside(station, 135);
            }
        }
    }
    if (!hint.body.empty()) speech_->say(hint.body);

    scheduleOnce("settle", kSettleSeconds, [this, hint] {
        // Where the target stands by now.
        const Vec2 at = toLocal(pointedAt_);
        if (hint.showHand) {
            hand_->tap(at);
            handTarget_ = pointedAt_;
        }
        if (hint.showHand || hint.ringAsksForTap) tapTarget_ = pointedAt_;
        if (hint.showTapToContinue) inviteTap(at.y < kScreenCenter.y ? 590 : 120, hint.tapToClose);
    });
}

void Walkthrough::ShowLikeHint(Vec2 position, Vec2 scale) {
    HideHint();
    dimmer_->setOpacity(kDimOpacity);
    likeCard_->setScale(0);
    likeCard_->run(sequence(delay(0.3f), show(), scaleTo(0.1f, 1, 0.2f), scaleTo(0.2f, 1)));
    likeCard_->child(kTagLikeText)->run(sequence(hide(), delay(0.6f), show()));
    first_->encircle(toLocal(position), scale);
    scheduleOnce("settle", kSettleSeconds, [this] { inviteTap(60, true); });
}

void Walkthrough::inviteTap(float y, bool closes) {
    tapLabel_->setPosition(kScreenCenter.x, y);
    tapLabel_->run(sequence(delay(2), show(), call([this, closes] { closesOnTap_ = closes; })));
}

bool Walkthrough::asksForAnyTap() const {
    return tapLabel_->isVisible();
}

void Walkthrough::onTap() {
    if (!closesOnTap_ || IsComboHintRunning) return;
    // The booster panel pauses the level for its hints.
    const Node* kitchen = parent()->parent();
    auto* referee = kitchen && resumesLevel_ ? kitchen->child<PATopPanel>(kTagReferee) : nullptr;
    if (referee) referee->ResumeAllActivity();
    setHintAvailable(false);
    removeFromParent();
    if (onClosed_) std::exchange(onClosed_, {})();
}
