/*
 * Builds a level's thumbnail and switches it between cards, locked or finished picture, and key
 * box. The constructor fixes hard or extra shift once, in the node's name, and the other methods
 * read it there. showLevel() and showKeyBox() both start from hideFace() and then reveal what they
 * need. The number of shifts played comes from the store each time showLevel() runs.
 */
#include "worldmap/level_thumb.h"

#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "state/dispatch.h"
#include "state/progress.h"
#include "widgets/decorations.h"
#include "widgets/labels.h"
#include "worldmap/key_box.h"

using namespace engine;

namespace {

constexpr const char* kPictureOpen = "LvlThumb1.png";
constexpr const char* kPictureLocked = "LvlThumb2.png";
constexpr const char* kPictureFinished = "LvlThumb3.png";
constexpr const char* kPictureExtraShift = "LvlThumb4.png";
constexpr const char* kPictureHard = "LvlThumb5.png";

constexpr Outline kOutlinePlain{{138, 31, 0}, 3};
constexpr Outline kOutlineExtraShift{{0, 67, 110}, 2};
constexpr Outline kOutlineHard{{121, 0, 0}, 2};

constexpr int kTagFirstCard = 202;
constexpr int kOpacityLocked = 254;
constexpr Vec2 kCardStep{4, 5};
constexpr int kExtraShiftReturnsOneIn = 4;

Label* addNumber(Node* card, int level, Outline outline) {
    return addLabel(card, std::to_string(getLevelNumPref(RunningTruck) + level), centerOf(card, {0, 3}),
                    {.size = 60, .box = {70, 60}, .outline = outline});
}

MSSprite* addByCorner(Node* parent, const char* picture, Vec2 corner, int z) {
    MSSprite* sprite = createTPSprite(parent, picture, corner, z);
    sprite->setIgnoresAnchor(true);
    return sprite;
}

// True when one shift is left and the level's hard index names that last shift.
bool isHardShiftNext(int level) {
    return getTruckSubLevel(RunningTruck, level) == kShiftsPerLevel - 1 &&
           CMNGetHardLevelIndex(level) == kShiftsPerLevel;
}

// An extra shift that has been played comes back on some later visit.
bool drawExtraShift(int level) {
    const int played = getTruckSubLevel(RunningTruck, level);
    if (played < kShiftsPerLevel || CMNGetExtraShiftIndex(level) <= 0) return false;
    if (!CMNGetExtraShiftEnable({RunningTruck}, level - 1)) return false;
    // An extra shift not yet played is offered on every visit. Beyond this count it has been
    // played, and one draw in four brings it back.
    if (played == kShiftsPerLevel) return true;
    if (randomBelow(kExtraShiftReturnsOneIn) != 1) return false;
    // Puts the stored count back to the unplayed state, so the offer stays on later visits without
    // another draw.
    setTruckSubLevel(RunningTruck, level, kShiftsPerLevel);
    return true;
}

}  // namespace

LevelThumb::LevelThumb(int level) : MSSprite(kPictureOpen), level_(level) {
    // The names come before the number, cards and picture, which depend on them. They cannot
    // clash: an extra shift needs all shifts played, a hard one needs exactly one left.
    if (drawExtraShift(level)) setName(kNameExtraShift);
    if (isHardShiftNext(level)) setName(kNameHard);
    number_ = addNumber(this, level, offersExtraShift() ? kOutlineExtraShift : kOutlinePlain);
    shadow_ = addByCorner(this, "LvlThumbSHH.png", {10, -15}, -10);
    addCards();
    // Needs the cards, number and shadow in place, as hideFace() goes through them all.
    showLevel();
    if (isHard()) addHardLevelEffect(this);
}

void LevelThumb::addCards() {
    const int keyShift = CMNGetKeyIndex(RunningTruck, level_);
    for (int shift = 0; shift < kShiftsPerLevel; ++shift) {
        const bool hard = isHard() && shift == kShiftsPerLevel - 1;
        // Each card lies behind and up to the right of the one before: shift 2 sits at (8, 10)
        // with z -3.
        MSSprite* card = addByCorner(this, hard ? kPictureHard : kPictureOpen, kCardStep * shift, -1 - shift);
        card->setTag(kTagFirstCard + shift);
        addNumber(card, level_, hard ? kOutlineHard : kOutlinePlain);
        if (shift == keyShift) createTPSprite(card, "LvlThumbKey.png", {88, 97}, 1)->setAnchor({0, 1});
        cards_[shift] = card;
    }
}

bool LevelThumb::isLocked() const {
    return level_ > getReachLevelLocal(RunningTruck);
}

void LevelThumb::hideFace() {
    // Made transparent rather than invisible, because the cards and the key box are its children
    // and isHit() rejects an invisible thumbnail.
    setOpacity(0);
    number_->setVisible(false);
    for (MSSprite* card : cards_) card->setVisible(false);
}

void LevelThumb::showLevel() {
    // Once the box is gone keyBox() is null, and isHit() goes by the thumbnail itself again.
    if (keyBox_) keyBox_->removeFromParent();
    hideFace();
    shadow_->setVisible(true);

    const int played = getTruckSubLevel(RunningTruck, level_);
    if (isLocked()) {
        setPicture(kPictureLocked);
        setOpacity(kOpacityLocked);
    } else if (played >= kShiftsPerLevel) {
        showFinished();
    } else {
        // Cards of played shifts stay hidden: after 1 shift, card 0 is gone and the rest show. The
        // thumbnail's own face remains transparent here, as each card has its own picture and
        // number.
        for (int shift = 0; shift < kShiftsPerLevel; ++shift) cards_[shift]->setVisible(shift >= played);
    }
}

void LevelThumb::showFinished() {
    setPicture(offersExtraShift() ? kPictureExtraShift : kPictureFinished);
    setOpacity(255);
    number_->setVisible(true);
}

void LevelThumb::showKeyBox(int keysNeeded) {
    hideFace();
    shadow_->setVisible(false);
    keyBox_ = add<KeyBox>(size(), keysNeeded);
    keyBox_->setZ(1);
}

bool LevelThumb::isHit(Vec2 world) const {
    // While there is a box, its chest and board take the touch instead of the thumbnail's area.
    return isVisible() && (keyBox_ ? keyBox_->isHit(world) : containsWorldPoint(world));
}

void LevelThumb::setHopping(bool hopping) {
    for (int shift = 0; shift < kShiftsPerLevel; ++shift) {
        MSSprite* card = cards_[shift];
        // Each card returns to its place in the stack first, or one stopped in mid-hop would stay
        // raised.
        card->stopAllActions();
        card->setPosition(kCardStep * shift);
        // Each card starts 0.15 seconds after the one before, so the hop runs through the stack as
        // a wave.
        if (hopping) card->run(sequence(delay(0.15f * shift), forever(jumpBy(1.5f, {}, 10).eased(Ease::SineInOut))));
    }
}
