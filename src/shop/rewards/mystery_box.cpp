/*
 * Shows a drawn gift of diamonds and coins and pays it once its video has been rewarded. init
 * fixes the draw, builds the shut box and registers openBox for the reward; openBox credits the
 * gift, covers the popup with a prize page and deals two cards onto it. isOpen_ divides the two
 * stages: it turns off the first page's buttons and keeps a second reward from paying again.
 */
#include "shop/rewards/mystery_box.h"

#include "engine/core/random.h"
#include "engine/fx/particles.h"
#include "shop/shop_parts.h"
#include "state/wallet.h"
#include "widgets/decorations.h"
#include "widgets/reward_effects.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

constexpr const char* kVideo = "KQ_MysteryBoxVideo";
constexpr float kVideoIconRest = 0.5f;  // between the video icon's double beats
constexpr Vec2 kDeck{578, 396};
// Larger than the other gifts' heading, with a thinner edge.
constexpr TextLook kOpenedHeadingLook = [] {
    TextLook look = kRewardHeadingLook;
    look.size = 70;
    look.box = {383, 73};
    look.outline.width = 2;
    return look;
}();

struct Contents {
    int diamonds;
    int coins;
};

// The pair of 2 diamonds and 200 coins stands twice, so an even draw gives it two chances in five.
constexpr Contents kDraws[] = {{2, 250}, {3, 150}, {4, 150}, {2, 200}, {2, 200}};

void addValue(Node* plate, int item, int amount, float x) {
    const float y = plate->height() / 2;
    createTPSprite(plate, getBoosterImage_UI(item, false), {x, y})->setScale(0.9f);
    addLabel(plate, format("X%d", amount), {x + 28, y},
             {.font = kFontDisplay,
              .size = 30,
              .box = {90, 38},
              .color = {255, 242, 64},
              .outline = {{194, 56, 20}, 3},
              .align = HAlign::Left});
}

}  // namespace

void KQMysteryBox::init() {
    // The draw is copied to the members before createGiftPanel, which prints them on the plate.
    const Contents& contents = randomPick(kDraws);
    diamonds_ = contents.diamonds;
    coins_ = contents.coins;

    // Claim and the cross share this condition, so both go dead once openBox sets isOpen_.
    const auto isShut = [this] { return !isOpen_; };
    auto* back = panel({569, 304}, {494, 572});
    auto* heading = title(phrase("MYSTERY BOX"), {566, 560});
    auto* message = label(phrase("You got a gift from customer, open it now!"), {566, 495},
                          {.size = 30, .box = {300, 57}, .color = kInk});
    auto* giftPanel = createGiftPanel();
    auto* claim = addVideoButton(content(), phrase("Claim"), {568, 96}, {.size = {328, 87}}, kVideo,
                                 {.delay = 0, .hold = 1, .when = isShut}, kVideoIconRest);
    auto* cross = closeButton({786, 568}, {}, {.when = isShut});
    CommonCDPanel::addTo(this, 1);

    onVideoReward(kVideo, [this] { openBox(); });
    enter({{0.1f, {back}}, {0.3f, {heading}}, {0.4f, {message}}, {0.5f, {giftPanel}}, {0.6f, {claim}}, {0.7f, {cross}}},
          {.buttonsTakeTapsPoppingIn = true});
    lockThen(0.4f, [this] { LevelCompleteParticle(this, 100); });
}

Node* KQMysteryBox::createGiftPanel() {
    auto* stage = picture("KQ_MysteryBackPenal.png", {570, 307});
    gift_ = createTPSprite(stage, "KQ_MysteryGiftBack.png", {stage->width() / 2, 76});
    // Anchored at the middle of its bottom edge, the gift squashes and stretches without leaving
    // the ground. The lid is its child and moves with it.
    gift_->setAnchor({0.5f, 0});
    gift_->run(forever(scaleTo(0.2f, 1.075f, 0.97f), scaleTo(0.2f, 0.97f, 1.075f), scaleTo(0.2f, 1), delay(0.25f)));
    lid_ = createTPSprite(gift_, "KQ_MysteryGiftTop.png", centerOf(gift_));

    auto* plate = createTPSprite(stage, "RE2_MysteryGiftValueSaw.png", {stage->width() / 2, 45});
    addValue(plate, kItemDiamonds, diamonds_, 46);
    addValue(plate, kItemCoins, coins_, 168);
    return stage;
}

void KQMysteryBox::openBox() {
    if (isOpen_) return;
    isOpen_ = true;
    // The cards show diamonds_ as it is, while the wallet gets it times kDiamondOfferFactor: a
    // card that reads X3 stands for 6 credited. Coins are credited as shown.
    paidDiamonds_ = creditDiamonds(diamonds_ * kDiamondOfferFactor);
    paidCoins_ = creditCoins(coins_);
    gift_->stopAllActions();
    // The wobble may have been stopped in the middle of a stretch, so the size is reset.
    gift_->setScale(1);
    lid_->setVisible(false);

    const Cover cover = addCover(0.5f, 1);
    addPulsingRays(cover.page, {568, 417});
    springUp(addRewardHeading(cover.page, phrase("REWARDS!"), {583, 584}, kOpenedHeadingLook), 0.3f);
    cover.page->run(
        after(0.5f, [cover] { cover.page->add<ParticleSystem>("GiftOpenPart1.plist")->setPosition(kDeck); }));
    auto* diamondCard = dealCard(cover.page, kItemDiamonds, diamonds_, 10, -5, {475, 396});
    auto* coinCard = dealCard(cover.page, kItemCoins, coins_, -10, 12, {664, 382});

    auto* collect = addButton(cover.page, phrase("Collect"), {568, 198}, {.size = {257, 97}});
    springUpAndPulse(collect, kCollectSpringsAfter, kCollectPulsesAfter);
    // Holds taps off until Collect starts to spring up, also at 0.9 seconds.
    lockFor(0.9f);
    // Captures the cards and the button by value, since the tap comes after openBox has returned.
    const auto show = [=, this] {
        stopAndSquash(collect);
        CoinAddEffectNew(coinCard, this, 0);
        DiamondAddEffectNew(diamondCard, this, 0);
        paidCoins_.showAfter(kCreditDelay);
        paidDiamonds_.showAfter(kCreditDelay);
        lockThen(1.8f, [this] { close(); });
    };
    setBackButton(onTap(collect, show, {.delay = 0, .squash = false}));
}

Node* KQMysteryBox::dealCard(Node* page, int item, int amount, float tilt, float finalTilt, Vec2 place) {
    auto* card = createTPSprite(page, "KQ_MysteryGiftReward.png", kDeck, 1);
    createTPSprite(card, getBoosterImage_UI(item, true), centerOf(card, {0, 26}))->setScale(0.9f);
    addLabel(card, format("X%d", amount), {card->width() / 2, 46},
             {.font = kFontDisplay, .size = 40, .box = {144, 48}, .color = {113, 38, 174}});
    card->setRotation(tilt);
    springUp(card, 0.5f);
    // Must follow springUp, which stops whatever the card is running. The card springs up on the
    // deck from 0.5 to 0.7 seconds, and from 1 to 1.25 it slides to its place while turning to its
    // final tilt.
    card->run(sequence(delay(1), together(rotateTo(0.25f, finalTilt), moveTo(0.25f, place))));
    return card;
}
