/*
 * Pays out a gift and then plays it back as a show. pay does the crediting and returns a record of
 * it, which KQPopupEnter keeps for the later steps. From there control passes along timed
 * callbacks: the box bursts, reveal spreads the cards and brings in Collect, and collect sends the
 * icons flying and closes the popup. These steps share cards_, so its order must hold from
 * createCards to collect.
 */
#include "shop/rewards/gift_popup.h"

#include "engine/core/random.h"
#include "events/gift_box.h"
#include "shop/shop_parts.h"
#include "state/progress.h"
#include "state/sound.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "widgets/decorations.h"
#include "widgets/reward_effects.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

// The draw leaves out Extra Chance and Magic Serve, which the shop's booster page also sells.
constexpr int kBoosters[] = {kBoosterMoreCustomers, kBoosterDoubleCoins, kBoosterInstantCook,
                             kBoosterServeAll,      kBoosterExtraTime,   kBoosterNoBurn};
constexpr int kBoosterCount = 2;
constexpr int kDiamonds = 10;
constexpr TextLook kHeadingLook = edged(
    [] {
        TextLook look = kRewardHeadingLook;
        look.size = 65;
        look.box = {430, 87};
        return look;
    }(),
    {{113, 38, 174}, 2});
// The words fill the button but for 15 points of its height, a little under its middle.
constexpr Size kCollectSize{234, 71};
constexpr ButtonLook kCollectLook{
    .size = kCollectSize,
    .fontSize = kCollectSize.height - 15,
    .layout = ButtonLayout{.text = {0, -3}, .textBox = {kCollectSize.width - 50, kCollectSize.height - 15}}};

}  // namespace

// The credit is made here, but the wallet's displays lag behind it until collect shows the Unshown
// amounts. A DailyTasks gift returns early with both amounts empty.
PaidGift KQGiftPopup::pay(GiftKind kind) {
    PaidGift gift{.booster = randomPick(kBoosters)};
    addBooster(gift.booster, kBoosterCount);
    if (kind != GiftKind::Restaurant) return gift;
    gift.diamonds = creditDiamonds(kDiamonds);
    // Tops the hearts up to the maximum: a player two short of kMaxHearts is credited two.
    gift.hearts = creditHearts(kMaxHearts - getHearts());
    SaveTimeCommon(kTimerUnlimitedHearts);
    return gift;
}

void KQGiftPopup::KQPopupEnter(GiftKind kind, PaidGift gift) {
    // Both are stored before createCards runs, because it reads the kind and the booster from the
    // members.
    kind_ = kind;
    paid_ = std::move(gift);

    auto* heading = addRewardHeading(content(), phrase("REWARD!"), {568, 600}, kHeadingLook);
    box_ = content()->add<GiftBox>();
    createCards();

    collect_ = button(phrase("Collect"), {568, kind == GiftKind::Restaurant ? 94.f : 159.f}, kCollectLook,
                      [this] { collect(); }, {.delay = 0, .squash = false});
    collect_->setZ(12);
    collect_->setVisible(false);
    setBackButton(collect_);
    CommonCDPanel::addTo(this);

    enter({{0.1f, {heading}}, {0.2f, box_->parts()}}, {.buttonsTakeTapsPoppingIn = true});
    lockThen(0.4f, [this] { LevelCompleteParticle(this, 100); });
    lockThen(1.2f, [this] { box_->GiftOpenAction([this] { reveal(); }); });
}

void KQGiftPopup::createCards() {
    // Turns a booster's id into a gift's by its distance from kBoosterMoreCustomers, so the two
    // runs of ids must keep the same order.
    auto* booster = box_->addCard({kGiftMoreCustomers + paid_.booster - kBoosterMoreCustomers, kBoosterCount});
    if (kind_ == GiftKind::DailyTasks) {
        cards_ = {{booster, {568, 480}}};
    } else {
        cards_ = {{booster, {776, 510}},
                  {box_->addCard({kGiftDiamonds, kDiamonds}), {568, 510}},
                  {box_->addCard(kHalfHourOfHearts), {341, 510}}};
    }
}

Node* KQGiftPopup::addRestaurantCard() {
    auto* card = picture("KQ2_GiftPopup_CardBack.png", {568, 300}, 6);
    auto* scene = createTPSprite(card, format("KQ2_GiftPopup_Card%d.png", getReachTruck()), centerOf(card, {0, -18}));
    createTPSprite(scene, "N1_KQ2GCarsd_UpWhite.png", {scene->width() / 2, scene->height()})->setAnchor({0.5f, 1});
    addLabel(card, phrase("New Restaurant"), {card->width() / 2 + 2, 295},
             {.font = kFontDisplay, .size = 35, .box = {184, 35}, .outline = {{18, 78, 22}, 2}, .z = 3});
    card->setScale(0);
    return card;
}

void KQGiftPopup::reveal() {
    const bool isRestaurant = kind_ == GiftKind::Restaurant;
    for (const Card& card : cards_) {
        card.icon->run(together(scaleTo(0.4f, isRestaurant ? 1 : 1.3f), moveTo(0.4f, card.place)));
    }
    // The card shows the restaurant that the gift has opened. The last of the street opens none, and its open box
    // stays.
    if (isRestaurant && getReachTruck() != RunningTruck) {
        // The box starts to fade at 0.4 seconds, just when the cards have reached their places.
        for (Node* part : box_->parts()) part->run(sequence(delay(0.4f), fadeOut(0.3f)));
        addRestaurantCard()->run(together(scaleTo(0.4f, 0.85f), jumpBy(0.4f, {}, 50)));
    } else if (!isRestaurant) {
        playSound("LEVEL COMPLETE SPARKLE_COMMON.mp3");
    }

    lockThen(1.75f, [this] {
        collect_->setVisible(true);
        // Starting from nothing, the button grows into view with its first beat. Two beats take
        // 0.4 seconds and the rest 1.75, a cycle of 2.15.
        collect_->setScale(0);
        // The restaurant's Collect beats smaller than its resting size, the daily gift's larger.
        const float beat = kind_ == GiftKind::Restaurant ? 0.9f : 1.1f;
        collect_->run(forever(repeat(sequence(scaleTo(0.1f, beat), scaleTo(0.1f, 1)), 2), delay(1.75f)));
    });
}

void KQGiftPopup::collect() {
    stopAndSquash(collect_);
    const Vec2 corner = CommonCDPanel::getCoinEndPosi();
    ItemAddEffect(cards_[0].icon, this, getBoosterImage_UI(paid_.booster, false), corner, false);
    // The diamonds' and hearts' cards are made for this kind alone; for a daily gift these indices
    // would run past the end of cards_.
    if (kind_ == GiftKind::Restaurant) {
        DiamondAddEffectNew(cards_[1].icon, this, 0);
        HeartAddEffect(cards_[2].icon, this, 0, corner);
        paid_.diamonds.showAfter(kCreditDelay);
        paid_.hearts.showAfter(kCreditDelay);
    }
    lockThen(1, [this] { close(); });
}
