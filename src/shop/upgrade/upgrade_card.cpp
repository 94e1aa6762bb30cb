/*
 * Builds the nodes of one item on the upgrade shelves and keeps them in step with its record. The
 * constructor settles pictures and places once; refresh() then derives level, price and state from
 * the record and the wallet, and can be repeated on the same nodes. revealIfNew() relies on the
 * state that refresh() left behind.
 */
#include "shop/upgrade/upgrade_card.h"

#include "engine/fx/particles.h"
#include "engine/scene/actions.h"
#include "state/dispatch.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/wallet.h"

using namespace engine;

namespace {

constexpr const char* kLockPicture = "SSUPLockedItem.png";
constexpr float kTallestPicture = 175;
// A banner above and left of this point would run under the wallet.
constexpr Vec2 kWalletCorner{238, 518};
constexpr Color kTooDear{166, 166, 166};
// A locked item and an item at its top level stand their price button and picture a shade short of whole, each at
// its own opacity, so the card's state reads from either node.
constexpr int kLockedOpacity = 254;
constexpr int kTopLevelOpacity = 253;

MSSprite* standOnShelf(Node* shelves, std::string_view name, Vec2 foot, int z) {
    auto* picture = createTPSprite(shelves, name, foot, z);
    // Anchored at the middle of its lower edge, the picture stands on `foot`, and one scaled down
    // for its height keeps its foot there.
    picture->setAnchor({0.5f, 0});
    if (picture->height() > kTallestPicture) AdjustScale1(picture, kTallestPicture);
    return picture;
}

}  // namespace

UpgradeCard::UpgradeCard(Node* shelves, int item, Vec2 pricePosition, Vec2 picturePosition) : item_(item) {
    // The choice between lock and item picture is made here once; refresh() does not swap it.
    const bool isLocked = CMNGetItemDetails(item, RunningTruck).level < 1;
    picture_ = isLocked ? standOnShelf(shelves, kLockPicture, pricePosition + Vec2{0, 22}, 15)
                        : standOnShelf(shelves, getItemImageName(item), picturePosition, 15);
    // The banner stands 14 above the picture's top but at most 150 above the price: with a top at
    // 380 and a price at 200 it goes to 350, not 394.
    bannerPlace_ = {pricePosition.x, std::min(picture_->box().top() + 14, pricePosition.y + 150)};
    if (bannerPlace_.y > kWalletCorner.y) bannerPlace_.x = std::max(bannerPlace_.x, kWalletCorner.x);

    // A parent of the button's size takes the taps, because refresh() hides the button of a locked
    // item, and a tap there must still bring up the unlock level.
    priceArea_ = shelves->addChild(make<Node>(), 20);
    priceButton_ = createTPSprite(priceArea_, "UPPriceBTN.png", {});
    priceArea_->setSize(priceButton_->size());
    priceArea_->setAnchor({0.5f, 0.5f});
    priceArea_->setPosition(pricePosition);
    priceButton_->setPosition(centerOf(priceArea_));

    coin_ = createTPSprite(priceButton_, "UPPriceBTNCoin.png", {28, 29});
    topLevelMark_ = createTPSprite(priceButton_, "UPPriceBTNStart.png", {62, 30});
    priceLabel_ =
        addLabel(priceButton_, "", {79, 30}, {.size = 40, .box = {60, 25}, .color = {64, 59, 0}, .bold = true});
    refresh();
}

void UpgradeCard::refresh() {
    const Item record = CMNGetItemDetails(item_, RunningTruck);
    level_ = record.level;
    unlockLevel_ = record.unlockLevel;
    isReached_ = getReachLevel(RunningTruck) >= unlockLevel_;
    price_ = getUpgradePriceOfItem(item_, level_, RunningTruck);
    if (level_ < 1) {
        state_ = State::Locked;
    } else {
        // With three upgrade prices, levels 1 and 2 can be upgraded and level 3 is the top.
        state_ = level_ < std::ssize(record.upgradePrice) ? State::Upgradable : State::AtTopLevel;
    }

    // From here on the nodes follow isOnSale(), which needs isReached_ and state_ set above. An
    // item at its top level keeps the button, with a mark in place of coin and price.
    priceButton_->setVisible(isReached_ && state_ != State::Locked);
    priceButton_->setColor(isOnSale() && getCoin() < price_ ? kTooDear : kWhite);
    priceLabel_->setText(std::to_string(price_));
    priceLabel_->setVisible(isOnSale());
    coin_->setVisible(isOnSale());
    topLevelMark_->setVisible(state_ == State::AtTopLevel);
    int opacity = 255;
    if (state_ == State::Locked) opacity = kLockedOpacity;
    if (state_ == State::AtTopLevel) opacity = kTopLevelOpacity;
    priceButton_->setOpacity(opacity);
    picture_->setOpacity(opacity);
}

bool UpgradeCard::revealIfNew(float wait) {
    const bool isThereFromTheStart = unlockLevel_ - getLevelNumPref(RunningTruck) <= 1;
    if (state_ != State::Upgradable || isThereFromTheStart) return false;
    // Asked last, so that an item that is still locked does not use up its one reveal.
    if (!firstTime(format("UpItemOpen_%d_%d", RunningTruck, item_))) return false;

    // This lock is an extra picture laid over the item at a greater depth; it removes itself once
    // it has sprung off.
    standOnShelf(picture_->parent(), kLockPicture, picture_->position(), 50)
        ->run(sequence(delay(wait), scaleTo(0.1f, 1, 0.6f),
                       together(moveBy(0.3f, {40, 100}), rotateTo(0.3f, 50), scaleTo(0.3f, 0.9f, 1)), removeSelf()));

    const auto sparkle = [](Node& picture) {
        for (const char* file : {"upPart1.plist", "upPart2.plist"}) {
            picture.addChild(make<ParticleSystem>(file), 50)->setPosition(centerOf(&picture, {0, 30}));
        }
    };
    // The sequence reads the picture's scale while it is being built, so setting the scale to 0
    // must come afterwards. The other way round, the picture would grow back to 0 and stay
    // invisible.
    picture_->run(
        sequence(delay(wait), callWith(sparkle), delay(0.3f), scaleTo(0.3f, picture_->scale()).eased(Ease::BackOut)));
    picture_->setScale(0);
    return true;
}
