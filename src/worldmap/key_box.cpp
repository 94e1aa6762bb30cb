/*
 * Draws a chest on a cushion with a board that counts keys, and takes it from waiting through
 * bouncing to opening. The count is read afresh from getAllCollectedKeys() and not kept here.
 * During a key's flight awaitKey() comes first, then receiveKey(), then bounceWhenComplete(),
 * which needs exactly the required number. open() ends the box's use and hands control to its
 * callback.
 */
#include "worldmap/key_box.h"

#include "engine/core/format.h"
#include "engine/fx/particles.h"
#include "engine/gfx/animation.h"
#include "engine/scene/actions.h"
#include "state/progress.h"
#include "widgets/labels.h"
#include "widgets/sprites.h"

using namespace engine;

namespace {

constexpr Vec2 kChestCorner{-23, -40};

}  // namespace

KeyBox::KeyBox(Size thumb, int keysNeeded)
    : keysNeeded_(keysNeeded),
      cushion_(createTPSprite(this, "LvlThumbBox3Nw.png", {-23, -32})),
      chest_(createTPSprite(this, "LvlThumbBox1.png", kChestCorner)),
      board_(createTPSprite(this, "LvlThumbBoxBoard.png", {thumb.width / 2 + 20, thumb.height - 25}, 1)),
      count_(addLabel(board_, "", centerOf(board_, {0, 1}),
                      {.size = 28, .box = {95, 28}, .color = {132, 16, 9}, .bold = true})) {
    setSize(thumb);
    // Both are placed by their lower left corner, so the anchors set in bounceWhenComplete() shift
    // only the pivot of the squash, not the picture.
    cushion_->setIgnoresAnchor(true);
    chest_->setIgnoresAnchor(true);
    createTPSprite(chest_, "LvlThumbBox2.png", centerOf(chest_), -2);
    board_->setAnchor({0.5f, 0});
    createTPSprite(board_, "LvlThumbBoxBoardKey.png", {board_->width() / 2, board_->height()}, 2);
    showCount(getAllCollectedKeys());
    bounceWhenComplete();
}

bool KeyBox::isHit(Vec2 world) const {
    return chest_->isVisible() && (chest_->containsWorldPoint(world) || board_->containsWorldPoint(world));
}

Vec2 KeyBox::chestCornerInWorld() const {
    return toWorld(kChestCorner);
}

void KeyBox::showCount(int keys) {
    count_->setText(format("%d/%d", keys, keysNeeded_));
}

void KeyBox::awaitKey() {
    showCount(getAllCollectedKeys() - 1);
}

void KeyBox::receiveKey() {
    auto* burst = add<ParticleSystem>("StartScreen_BoxOpenParticle.plist");
    burst->setPosition(centerOf(this, {10, 20}));
    burst->setZ(2);
    burst->setAutoRemove(true);
    showCount(getAllCollectedKeys());
}

bool KeyBox::bounceWhenComplete() {
    if (getAllCollectedKeys() != keysNeeded_) return false;
    chest_->stopAllActions();
    // The loop may be restarted in mid-jump, so the chest first goes back to its place.
    chest_->setPosition(kChestCorner);
    chest_->setAnchor({0.5f, 0.2f});
    chest_->setScale(1.05f, 0.8f);
    // One round lasts 0.8 + 0.5 + 0.5 = 1.8 seconds, as does the cushion's 0.4 + 0.4 + 0.5 + 0.5,
    // which keeps the two in step.
    chest_->run(forever(together(sequence(scaleTo(0.4f, 0.8f, 1.15f), scaleTo(0.4f, 1)), jumpBy(0.8f, {}, 50)),
                        scaleTo(0.5f, 1.05f, 0.8f), delay(0.5f)));
    cushion_->stopAllActions();
    cushion_->setAnchor({0.5f, 0});
    cushion_->setScale(1.2f, 0.8f);
    cushion_->run(forever(scaleTo(0.4f, 0.95f, 1.05f), scaleTo(0.4f, 1), scaleTo(0.5f, 1.2f, 0.8f), delay(0.5f)));
    return true;
}

void KeyBox::open(std::function<void()> onOpened) {
    board_->setVisible(false);
    cushion_->setVisible(false);
    chest_->removeAllChildren();
    chest_->stopAllActions();
    chest_->setScale(1);
    chest_->setPosition(kChestCorner);
    // The 17 frames take 0.85 seconds. The chest is hidden before the callback runs, and from then
    // on isHit() is false.
    chest_->run(sequence(animate(Animation::numbered("LvlBoxAnim", 1, 17, 0.05f)), hide(), call(std::move(onOpened))));
}
