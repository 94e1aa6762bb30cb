// Gifts as the events' screens show them.
#pragma once

#include "events/gifts.h"
#include "widgets/labels.h"
#include "widgets/sprites.h"

// How a gift's count is written on its plate.
struct GiftCountLook {
    engine::Size box{42, 24};
    bool bold = true;
    engine::Color color = kInk;
    // The plate's middle, up from the square's foot.
    float plateY = 2;
    // ... and right of the square's middle.
    float plateX = 0;
};

// The gift's picture in a square of `side` points, with its count on a plate at its foot.
engine::Node* addGiftIcon(engine::Node* parent, Gift gift, engine::Vec2 position, float side,
                          const char* plate = "DeliveryBE_GiftCounter.png", const GiftCountLook& count = {});

// A row of gifts on a tag that grows out of `position`, stays `seconds` and goes. `anchor` is the point of the tag that
// lies there. A parent shows one at a time.
void showGiftTag(engine::Node* parent, const std::vector<Gift>& gifts, engine::Vec2 position, engine::Vec2 anchor,
                 float seconds);
