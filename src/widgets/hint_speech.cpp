/*
 * Places a speech popup with its chef, then brings both in with the words. The caller first picks
 * the place with standAt or standBeside, which also records the chef's side, and may lift it with
 * riseAbove. The say call reads that side and the entrance settings, so they must be set before
 * it. A new popup starts withdrawn, while a timer keeps the chef's idle clips queued.
 */
#include "widgets/hint_speech.h"

#include <algorithm>

#include "engine/fx/rig.h"
#include "engine/scene/actions.h"
#include "state/language.h"
#include "widgets/figures.h"
#include "widgets/labels.h"
#include "widgets/screen.h"

using namespace engine;

namespace {

constexpr float kChefScale = 0.85f;
constexpr float kRoomForChef = 150;
constexpr float kHighestY = 410;  // Her hat still fits on the screen.
constexpr engine::Size kBodyBox{300, 150};
// The chef leans on the popup's left edge; beside a highlight she sits a little lower, on either edge.
constexpr float kChefX = -35;
constexpr float kChefStandingY = -3;
constexpr float kChefBesideY = -7;
// Her hat stands this far above the popup's top.
constexpr float kHatAbovePopup = 140;

}  // namespace

HintSpeech::HintSpeech(Color ink)
    : MSSprite("HintPopup.png"),
      chef_(addChild(make<Rig>("Quillane2 PopUp Character.skel"), 2)),
      body_(createLabelTTF(this, "", kFontDisplay, 30, kBodyBox, {}, ink)) {
    HideSlot(chef_, "Body");
    HideSlot(chef_, "appron");
    schedule("idle", 0.3f, [this] { IdleAnimation(); });
    withdraw();
}

void HintSpeech::IdleAnimation() {
    // The timer asks every 0.3 s; without this check the clips would pile up on track 0.
    if (chef_->hasQueued(0)) return;
    for (const char* animation : {"Idle_EB", "Idle", "Idle"}) chef_->addAnimation(0, animation, false);
}

void HintSpeech::standAt(Vec2 position) {
    setPosition(position);
    putChefOn(true, kChefStandingY);
}

void HintSpeech::standBeside(Rect highlight, float gapBelow) {
    const bool toTheLeft = highlight.center().x > kScreenCenter.x;
    // Keeps the popup and the chef on the screen: at 500 wide the margin is 400, so a highlight
    // whose left is 700 gives 300, raised to 400.
    const float margin = kRoomForChef + width() / 2;
    const float x = toTheLeft ? std::max(highlight.left() - 400, margin)
                              : std::min(highlight.right() + 400, kDesignSize.width - margin);
    const float y = highlight.center().y > 300 ? highlight.bottom() - gapBelow : highlight.top() + 90;
    // A low place is lifted by 100, so 150 becomes 250, and a high one is held at 410.
    setPosition(x, y < 200 ? y + 100 : std::min(y, kHighestY));
    putChefOn(toTheLeft, kChefBesideY);
}

bool HintSpeech::riseAbove(Rect below, float gap) {
    // Never lowers the popup. At 200 high, with a gap of 10 over a top of 200, it needs y 310; on
    // false nothing has moved.
    const float y = std::max(position().y, below.top() + height() / 2 + gap);
    if (y > kHighestY) return false;
    setPosition(position().x, y);
    return true;
}

bool HintSpeech::chefUnder(Rect highlight) const {
    const float x = position().x - width() / 2 + chef_->position().x;
    const float hat = position().y + height() / 2 + kHatAbovePopup;
    return x >= highlight.left() && x <= highlight.right() && hat > highlight.bottom();
}

Rect HintSpeech::room() const {
    const Size box = size();
    const Vec2 at = position();
    // The extra 150 lies on the chef's side: at x 500 and 400 wide, the room is 150 to 700 with
    // her on the left, 300 to 850 on the right.
    const float left = at.x - box.width / 2 - (chefOnLeft_ ? kRoomForChef : 0);
    return {{left, at.y - box.height / 2}, {box.width + kRoomForChef, box.height}};
}

void HintSpeech::putChefOn(bool left, float y) {
    chefOnLeft_ = left;
    chef_->setPosition(left ? kChefX : width() - kChefX, y);
    body_->setPosition(size().center() + Vec2{left ? 50 : -50, 0});
}

void HintSpeech::say(const std::string& english) {
    body_->setText(MultiLanguage(english));
    setScale(0);
    // A negative x scale mirrors her when she stands on the right.
    const float facing = chefOnLeft_ ? kChefScale : -kChefScale;
    if (fadingGrow_ > 0) {
        setOpacity(0);
        run(sequence(delay(entranceWait_), show(), together(scaleTo(fadingGrow_, 1), fadeIn(fadingGrow_))));
        chef_->setScale(facing, kChefScale);
        return;
    }
    run(sequence(delay(entranceWait_), show(), scaleTo(0.1f, 1, 0.2f), scaleTo(0.2f, 1)));
    // She starts with no height. If she turns in on the right, x runs from 1 through 0 to -0.85,
    // which shows as a turn.
    chef_->setScale(chefTurnsIn_ ? 1 : facing, 0);
    chef_->run(sequence(delay(entranceWait_ + 0.3f), scaleTo(0.3f, facing, kChefScale).eased(Ease::BackOut)));
}

void HintSpeech::withdraw() {
    stopAllActions();
    chef_->stopAllActions();
    setVisible(false);
}
