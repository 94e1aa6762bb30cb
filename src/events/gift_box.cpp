/*
 * Builds a box from three layered pictures and plays its opening. Depth does the work: the back
 * lies at 1, cards at 2, sparkles at 4, and the front and the lid at 5, so a card comes out from
 * inside the box. The opening is a set of parallel actions that share a one-second mark rather
 * than waiting for one another.
 */
#include "events/gift_box.h"

#include "engine/fx/particles.h"
#include "engine/scene/actions.h"
#include "widgets/labels.h"

using namespace engine;

GiftBox::GiftBox() {
    for (int part = 1; part <= 3; ++part) {
        parts_.push_back(createTPSprite(this, format("Gift_Box%d.png", part), {568, 195}, part == 1 ? 1 : 5));
        parts_.back()->setAnchor({0.5f, 0});
    }
    auto* rays = createTPSprite(parts_.front(), "Gift_IconRays.png", centerOf(parts_.front()), -1);
    rays->run(forever(scaleTo(1, 1.15f), scaleTo(1, 1)));
}

MSSprite* GiftBox::addCard(Gift gift) {
    auto* card = createTPSprite(this, DBGetGiftImage(gift.type), {571, 377}, 2);
    const std::string count =
        gift.type == kGiftUnlimitedHearts ? format(MultiLanguage("%d Min"), gift.count) : format("X%d", gift.count);
    // The count sits on a white back that edges it, at the card's lower right.
    const Vec2 place{card->width() - 20, card->height() / 2 - 20};
    const Size box{gift.type == kGiftUnlimitedHearts ? 150.0f : 59.0f, 42};
    // This wider edge has to be drawn first, because the second label covers the same place and
    // only the rim may show.
    addLabel(card, count, place,
             {.font = kFontDisplay, .size = 33, .box = box, .outline = {kWhite, 5.3f}, .align = HAlign::Left});
    addLabel(card, count, place,
             {.font = kFontDisplay,
              .size = 33,
              .box = box,
              .color = {255, 242, 64},
              .outline = {{190, 0, 0}, 2},
              .align = HAlign::Left});
    card->setScale(0);
    return card;
}

void GiftBox::GiftOpenAction(std::function<void()> opened) {
    for (Node* part : parts_) {
        part->run(
            sequence(repeat(sequence(scaleTo(0.2f, 1.2f, 0.9f), scaleTo(0.2f, 0.9f, 1.2f)), 3), scaleTo(0.2f, 1)));
    }
    // The lid flies while its own shake, 3 * 0.4 + 0.2 = 1.4 seconds long, is still ending; it
    // hides at 1.5.
    parts_.back()->run(sequence(delay(1), together(jumpBy(0.5f, {300, 300}, 100), rotateBy(0.3f, 50)), hide()));
    run(sequence(after(1, [this] { sparkle(); }), call(std::move(opened))));
}

void GiftBox::sparkle() {
    for (int i = 1; i <= 4; ++i) {
        auto* sparkle = addChild(make<ParticleSystem>(format("GiftOpenPart%d.plist", i)), 4);
        sparkle->setPosition(568, 380);
        // Only the first system grows and rises. The others keep their scale and place.
        if (i > 1) continue;
        sparkle->setScale(0.1f);
        sparkle->run(together(scaleTo(sparkleSeconds_, 1), moveTo(sparkleSeconds_, {571, 394})));
    }
}
