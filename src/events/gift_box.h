// The big gift box in the middle of a popup: it shakes, loses its lid and lets out cards with a gift and its count.
#pragma once

#include <functional>
#include <vector>

#include "events/gifts.h"
#include "widgets/sprites.h"

class GiftBox : public engine::Node {
public:
    GiftBox();

    // The back, the front and the lid.
    const std::vector<engine::Node*>& parts() const { return parts_; }
    // At the box's mouth and at scale 0, for the caller to move out.
    MSSprite* addCard(Gift gift);
    // `opened` is called a second later, as the lid flies off.
    void GiftOpenAction(std::function<void()> opened);
    // How long the first sparkle takes to rise out of the opened box to its full size.
    void setSparkleSeconds(float seconds) { sparkleSeconds_ = seconds; }

private:
    void sparkle();

    std::vector<engine::Node*> parts_;
    float sparkleSeconds_ = 0.4f;
};
