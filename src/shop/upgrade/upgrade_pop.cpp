/*
 * Lays out the shelves with their item cards and decides what a tap on a card opens. choose()
 * records the item and opens a message or the confirmation, depending on the card's state. The
 * confirmation answers through ChangeUpgradeBenefits(), which refreshes the cards, moves the
 * recommendation and celebrates the sold card. Tap callbacks and selected_ refer to the cards
 * directly, so cards_ must stay as createCards() left it.
 */
#include "shop/upgrade/upgrade_pop.h"

#include "engine/gfx/animation.h"
#include "shop/rewards/free_pack.h"
#include "shop/upgrade/upgrade_confirm.h"
#include "shop/upgrade/upgrade_item.h"
#include "state/dispatch.h"
#include "state/level_state.h"
#include "state/registry.h"
#include "state/sound.h"
#include "state/wallet.h"
#include "widgets/alert.h"
#include "widgets/game_actions.h"
#include "widgets/hint_identities.h"
#include "widgets/loading_screen.h"
#include "widgets/navigation.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

constexpr int kShelves = 3;
constexpr int kCardsInLessons = 3;
constexpr float kRevealWait = 1;

}  // namespace

void upgradePop::init() {
    picture("UPBG.png", kScreenCenter);
    for (int shelf = 0; shelf < kShelves; ++shelf) {
        // Each shelf stands over the one below it.
        picture(format("UPShelf%d.png", shelf + 1), {572, 471.f - 200.f * static_cast<float>(shelf)}, 8 - 2 * shelf);
    }
    createCards();
    revealNewItems();
    createBanner();
    closeButton({1092 + WidthAdjust, 598 + HeightAdjust}, [this] { leave(); },
                {.delay = 0, .identity = kIdentityUpgradeClose});

    wallet_ = CommonCDPanel::addTo(this);
    if (isHintAvailable) wallet_->SetGlobalZorder();
    // Must follow createBanner(), whose banner it places. Nothing has been bought yet, hence
    // `false`.
    ChangeUpgradeBenefits(false);
}

void upgradePop::createCards() {
    const Restaurant& restaurant = restaurantConfig(RunningTruck);
    const std::vector<Vec2> prices = restaurant.getUpgradePOST(0);
    const std::vector<Vec2> pictures = restaurant.getUpgradePOST(1);
    // ItemEnd is included: items 10 to 21 make 12 cards, or 9 if the restaurant has 9 places.
    const int count = std::min(ItemEnd - ItemStart + 1, static_cast<int>(prices.size()));
    // The list is filled completely before the taps are set up, because their callbacks hold
    // references into it.
    for (int k = 0; k < count; ++k) cards_.emplace_back(content(), ItemStart + k, prices[k], pictures[k]);

    // Backwards, so that the first of two overlapping cards wins.
    for (int k = count - 1; k >= 0; --k) {
        const UpgradeCard& card = cards_[k];
        // The first three cards carry identities that hints can point at; the others have none.
        const int identity = k < kCardsInLessons ? kIdentityFirstShelf + k : kHintNever;
        const auto effect = [this, &card, identity] {
            choose(card);
            reportHintTap(this, identity);
        };
        const Tap how{.delay = 0, .hold = 0.5f, .identity = identity, .squash = false};
        onTap(card.picture(), effect, how);
        onTap(card.priceArea(), effect, how);
    }
}

void upgradePop::revealNewItems() {
    bool anyIsNew = false;
    // The |= asks each card even after one was new. A short-circuiting || would leave the
    // remaining locks unsprung.
    for (UpgradeCard& card : cards_) anyIsNew |= card.revealIfNew(kRevealWait);
    if (!anyIsNew) return;
    // One sound serves however many locks spring off, after the same wait as theirs.
    content()->run(sequence(delay(kRevealWait), soundCue("LOCK ITEM OPEN IN UPGRADE POPUP.mp3"), delay(0.5f)));
}

void upgradePop::createBanner() {
    banner_ = picture("KQ2_SSUpRecmBanner.png", kParked, 30);
    // On the ribbon's face, a little over the middle of our banner, which is larger than the one designed for.
    addLabel(banner_, phrase("Recommended"), centerOf(banner_, {0, 3}),
             {.size = 30, .box = {132, 30}, .outline = {{2, 69, 8}, 2}});
    banner_->run(forever(scaleTo(0.35f, 1.1f, 1), scaleTo(0.35f, 1)));
}

void upgradePop::ChangeUpgradeBenefits(bool upgraded) {
    // The cards come first, because the recommendation reads the levels and prices they hold.
    for (UpgradeCard& card : cards_) card.refresh();
    checkRecomended();
    // selected_ is null until an upgradable card has been tapped, and a locked or fully upgraded
    // one leaves it alone.
    if (!upgraded || !selected_) return;
    celebrate(*selected_);
    reportHintTap(this, kIdentityUpgradeConfirm);
}

void upgradePop::checkRecomended() {
    const UpgradeCard* card = recommendedCard();
    banner_->setVisible(card != nullptr);
    if (card) banner_->setPosition(card->bannerPlace());
}

// The first item that was never upgraded, or else the cheapest. If that is too dear, the last one that is not.
const UpgradeCard* upgradePop::recommendedCard() const {
    const UpgradeCard* untouched = nullptr;
    const UpgradeCard* cheapest = nullptr;
    const UpgradeCard* affordable = nullptr;
    for (const UpgradeCard& card : cards_) {
        if (!card.isOnSale()) continue;
        if (!untouched && card.level() == 1) untouched = &card;
        if (!cheapest || card.price() < cheapest->price()) cheapest = &card;
        // Overwritten on each match, so the last affordable card remains, not the cheapest.
        if (card.price() <= getCoin()) affordable = &card;
    }
    const UpgradeCard* best = untouched ? untouched : cheapest;
    // With 100 coins and cards at 300 (level 1), 80 (level 3) and 90 (level 2), the first is
    // preferred but too dear, so the one at 90 wins. With nothing on sale both pointers are null,
    // and testing `affordable` first keeps `best` from being followed.
    return affordable && best->price() > getCoin() ? affordable : best;
}

void upgradePop::celebrate(const UpgradeCard& card) {
    constexpr Vec2 kBesidePrice{10, 0};
    auto* effect = picture("CMN_UpgradeEffect_1.png", card.priceArea()->position() + kBesidePrice, 100);
    effect->setAnchor({0.5f, 0});
    // Hidden during the 0.4 second wait, so that its first frame does not stand there early.
    effect->setVisible(false);
    effect->run(sequence(delay(0.4f), show(), call([&card] { TapEffect(card.picture()); }),
                         soundCue("ITEM UPGRADE.mp3"), animate(Animation::numbered("CMN_UpgradeEffect_", 1, 22, 0.05f)),
                         removeSelf()));
}

void upgradePop::choose(const UpgradeCard& card) {
    TapEffect(card.picture());
    TapEffect(card.priceArea());
    // Set before any popup opens, because the confirmation and the message for a full upgrade read
    // UpgradeItem.
    chooseUpgradeItem(card.item());
    switch (card.state()) {
        case UpgradeCard::State::Locked:
            openPopup<KQAleartMsgCommon>(this, 100)->SetTextName(
                format(MultiLanguage("Reach Level %d To Unlock"), card.unlockLevel()), true);
            break;
        case UpgradeCard::State::AtTopLevel:
            openPopup<KQAleartMsgCommon>(this, 100)->SetTextName(phrase("Fully Upgraded"), false, UpgradeItem);
            break;
        case UpgradeCard::State::Upgradable:
            selected_ = &card;
            openPopup<UpgradeConfirm>(this, 1000, kNoTag, *this);
            break;
    }
}

// The answer tells the caller whether a popup opened; on false, buy() shows its own alert.
bool upgradePop::offerFreeCoins() {
    if (!KQShortOnAutoWatchAd::isOnOffer(false)) return false;
    auto* pack = openPopup<KQShortOnAutoWatchAd>(this, 10000);
    pack->KQPopupEnter(false);
    // The wallet may have changed by then, which alters which prices are too dear and which card
    // is recommended.
    pack->onClose([this] { ChangeUpgradeBenefits(false); });
    return true;
}

void upgradePop::leave() {
    // Locked first, so that no card can be tapped while the popup is on its way out.
    lockForGood();
    reportHintTap(this, kIdentityUpgradeClose);
    if (onLeave_) onLeave_();
    lockThen(0.1f, [this] {
        wallet_->setVisible(false);
        setLoadingProgressTime(1.4f);
        showLoadingScreen(this, 1000, true);
    });
    // The popup stays beneath the loading screen it opened and is removed after that screen's
    // progress time of 1.4 has passed.
    lockThen(1.7f, [this] {
        setMusicVolume(music);
        removeFromParent();
    });
}
