/*
 * Plays the opening of a delivery bag on one timeline measured from the length of its shaking
 * animation. The gifts are drawn in the constructor, before anything is shown. When the shaking
 * ends, the glow gives way to smoke, the gifts fly out a moment later and are credited after
 * landing, and the popup closes.
 */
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
constexpr float kOpeningBagScale = 0.9f;
// The glow and the stars behind the bag, and the smoke in front of it, above its feet.
constexpr Vec2 kGlowPlace{0, 120};
constexpr Vec2 kSmokePlace{0, 150};
constexpr float kFlightSeconds = 1;
constexpr float kWaitBeforeCredit = 0.5f;
// The count's plate sits 5 points up the gift's foot, as the gift is drawn 1.24 times.
constexpr GiftCountLook kCountLook{.box = {38, 20}, .color = {95, 88, 27}, .plateY = 5 * 1.24f};

// Up to three gifts share the wide layout. The other has seven places, and throwGifts indexes by
// gift, so a bag must not hold more than seven.
std::vector<Vec2> giftPlaces(std::size_t gifts) {
    if (gifts <= 3) return {{300, 347}, {561, 456}, {800, 347}};
    return {{250, 367}, {390, 500}, {550, 520}, {710, 500}, {800, 380}, {627, 328}, {431, 332}};
}

Action arcTo(Vec2 goal) {
    const float across = goal.x - kMouth.x;
    // Taken as positive, so that gifts landing below the mouth also rise first. For the goal {300,
    // 347}, across is -278 and rise 7, which puts the control points at about {439, 343.5} and
    // {346, 377}.
    const float rise = std::abs(goal.y - kMouth.y);
    return bezierTo(kFlightSeconds, kMouth + Vec2{across / 2, rise / 2}, kMouth + Vec2{across / 1.2f, rise + 30}, goal)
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
    // Gone as the bag on the table starts again.
    leaveAtOnce();
    CommonCDPanel::addTo(this);
    Rig* bag = addBagFigure(content(), bag_, kOpeningBagPlace, kOpeningBagScale);
    bag->setAnimation(0, "Idle3");
    // Queued, so the bag bursts open when Idle3 has played through.
    bag->addAnimation(0, "Open");

    auto* glow = createTPSprite(bag, "DeliveryBE_BagOpenGlow.png", kGlowPlace, -1);
    glow->run(forever(fadeTo(0.5f, 150), fadeTo(0.5f, 255)));
    auto* stars = bag->addChild(make<ParticleSystem>("Prtcl_DBEventGiftBagStars.plist"), -1);
    stars->setPosition(kGlowPlace);

    const float shaking = bag->animationDuration("Idle3");
    lockThen(shaking, [bag, glow, stars] {
        stars->removeFromParent();
        glow->removeFromParent();
        playSound("ALL CUSTOMER BOOSTER SPARKLE.mp3");
        bag->addChild(make<ParticleSystem>("Prtcl_DBEventGiftBagOpenSmoke.plist"), 10)->setPosition(kSmokePlace);
    });
    lockThen(shaking + 0.1f, [this] { throwGifts(); });
    // Leaves time for the credit: gifts start at 0.1 s, fly for 1 s and wait 0.5 s, so they are
    // handed over 1.6 s after the shaking, well before 3.
    lockThen(shaking + 3, [this] { close(); });
}

void DeliveryBox_Reward::throwGifts() {
    const std::vector<Vec2> places = giftPlaces(gifts_.list().size());
    for (std::size_t i = 0; i < gifts_.list().size(); ++i) {
        Node* icon = addGiftIcon(content(), gifts_.list()[i], kMouth, 124, "DeliveryBE_GiftCounter.png", kCountLook);
        // The index tells handOver which gift to credit, and the icon is still there to start
        // from.
        icon->run(
            sequence(arcTo(places[i]), after(kWaitBeforeCredit, [this, i, icon] { gifts_.handOver(i, icon, this); })));
    }
}
