/*
 * Plays the opening of the chest, spreads its gifts and, on Collect, pays them out and starts a
 * new ring. init() times the spread by the lengths of the chest's animations, and spreadGifts()
 * makes one card per gift and then the button. collect() writes the new ring to the store before
 * the popup closes, so whoever waits for the closing can read it at once.
 */
#include "events/roll_dice/dice_chest.h"

#include "engine/fx/particles.h"
#include "events/roll_dice/dice_event.h"
#include "widgets/figures.h"
#include "widgets/popup_effects.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

// The chest dims the board a little less than a popup does.
constexpr int kDimOpacity = 220;

constexpr Vec2 kChestFoot{568, 130};
constexpr Vec2 kChestMouth{568, 240};
// One place per gift in the order of the list, so the chest can hold five gifts at most.
constexpr Vec2 kGiftPlaces[] = {{891, 350}, {751, 435}, {571, 522}, {391, 435}, {251, 350}};

}  // namespace

void RollDiceChest::init() {
    dimmer()->setOpacity(kDimOpacity);
    CommonCDPanel::addTo(this);
    auto* chest = content()->add<Rig>("EventChest.skel");
    chest->setPosition(kChestFoot);
    // The chest shows a moment before its key turns.
    constexpr float kKeyTurns = 0.1f;
    chest->run(sequence(delay(kKeyTurns), call([chest] {
                            chest->setAnimation(1, "KeyAnimation");
                            chest->addAnimation(1, "BoxOpen");
                        })));
    // The gifts come out while the lid is still moving. With a key turn of 1 second and an opening
    // of 0.8, they start at 1.4 seconds, which is 0.3 into the opening because the animations
    // begin 0.1 late.
    lockThen(GetAnimationDuration(chest, "KeyAnimation") + GetAnimationDuration(chest, "BoxOpen") / 2,
             [this] { spreadGifts(); });
}

void RollDiceChest::spreadGifts() {
    content()->addChild(make<ParticleSystem>("RDE_PrtclKeyBoxOpen.plist"), 5)->setPosition(kChestMouth);
    for (const Gift gift : gifts_) {
        auto* card = picture(DBGetGiftImage(gift.type), kChestMouth, 10);
        auto* badge = createTPSprite(card, "DeliveryBE_GiftCounter.png", {card->width() / 2, 5}, 1);
        badge->setScale(1.1f);
        addLabel(badge, format("%d", gift.count), centerOf(badge),
                 {.size = 20, .box = {38, 20}, .color = {95, 88, 27}});
        card->setScale(0);
        // The card is not in cards_ yet, so the size is its own index: 0 for the first gift.
        card->run(together(moveTo(0.4f, kGiftPlaces[cards_.size()]), scaleTo(0.4f, 1)));
        cards_.push_back(card);
    }

    auto* take = addButton(content(), phrase("Collect"), {568, 70}, {.size = {227, 98}, .fontSize = 83});
    // Over the gifts.
    take->setZ(12);
    take->setScale(0);
    take->run(forever(delay(0.5f), repeat(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)), 2)));
    setBackButton(onTap(take,
                        [this, take] {
                            constexpr float kCollectHides = 0.2f;
                            // Without this the endless pulse would go on scaling the button during
                            // the tap effect.
                            take->stopAllActions();
                            take->setScale(1);
                            TapEffect(take);
                            take->run(sequence(delay(kCollectHides), hide()));
                            collect();
                        },
                        {.delay = 0}));
    lockFor(0.5f);
}

// Until this runs the four keys stay in the store, so a board opened again leads back to the
// chest.
void RollDiceChest::collect() {
    for (std::size_t i = 0; i < gifts_.size(); ++i) DBAddGifts(gifts_[i].type, gifts_[i].count, cards_[i], this);
    // The reset has to come first: RD_SETRandomRewards() fills only squares marked as undrawn and
    // would leave the old, taken ones alone.
    RDEventResetValues();
    RD_SETRandomRewards();
    lockThen(2, [this] { close(); });
}
