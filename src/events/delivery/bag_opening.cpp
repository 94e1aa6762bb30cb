#include "events/delivery/bag_opening.h"

#include <cmath>

#include "engine/fx/particles.h"
#include "events/delivery/delivery_box.h"
#include "events/gift_icons.h"
#include "state/sound.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

constexpr Vec2 kMouth = kOpeningBagPlace + Vec2{0, 220};

std::vector<Vec2> giftPlaces(std::size_t gifts) {
    if (gifts <= 3) return {{300, 347}, {561, 456}, {800, 347}};
    return {{298, 380}, {398, 510}, {578, 540}, {758, 510}, {858, 380}, {688, 375}, {468, 375}};
}

Action arcTo(Vec2 goal) {
    const float across = goal.x - kMouth.x;
    const float rise = std::abs(goal.y - kMouth.y);
    return bezierTo(1, kMouth + Vec2{across / 2, rise / 2}, kMouth + Vec2{across / 1.2f, rise + 30}, goal)
        .eased(Ease::BackInOut);
}

}  // namespace

Rig* addBagFigure(Node* parent, int bag, Vec2 position, float scale) {
    auto* figure = parent->add<Rig>("Santa_Bag.skel");
    figure->setSkin(format("Bag0%d", bag));
    figure->setPosition(position);
    figure->setScale(scale);
    return figure;
}

DeliveryBox_Reward::DeliveryBox_Reward(int bag) : bag_(bag), gifts_(drawBagGifts(bag)) {}

void DeliveryBox_Reward::init() {
    CommonCDPanel::addTo(this);
    Rig* bag = addBagFigure(content(), bag_, kOpeningBagPlace, 1.1f);
    bag->setAnimation(0, "Idle3");
    bag->addAnimation(0, "Open");

    auto* glow = createTPSprite(bag, "DeliveryBE_BagOpenGlow.png", {0, 100}, -1);
    glow->run(forever(fadeTo(0.5f, 150), fadeTo(0.5f, 255)));
    auto* stars = bag->addChild(make<ParticleSystem>("Prtcl_DBEventGiftBagStars.plist"), -1);
    stars->setPosition(0, 100);

    const float shaking = bag->animationDuration("Idle3");
    lockThen(shaking, [bag, glow, stars] {
        stars->removeFromParent();
        glow->removeFromParent();
        playSound("ALL CUSTOMER BOOSTER SPARKLE.mp3");
        bag->addChild(make<ParticleSystem>("Prtcl_DBEventGiftBagOpenSmoke.plist"), 10)->setPosition(0, 150);
    });
    lockThen(shaking + 0.1f, [this] { throwGifts(); });
    lockThen(shaking + 3, [this] { close(); });
}

void DeliveryBox_Reward::throwGifts() {
    const std::vector<Vec2> places = giftPlaces(gifts_.list().size());
    for (std::size_t i = 0; i < gifts_.list().size(); ++i) {
        Node* icon = addGiftIcon(content(), gifts_.list()[i], kMouth, 124);
        icon->setScale(0.3f);
        icon->run(sequence(together(arcTo(places[i]), scaleTo(0.5f, 1)),
                           after(0.5f, [this, i, icon] { gifts_.handOver(i, icon, this); })));
    }
}
