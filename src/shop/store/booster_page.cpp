/*
 * Lays out the booster packs as a grid of panels and sells them. An entry's index in kPacks gives
 * the panel's place and the stored key of its free pack, and it is what the tap handlers pass on.
 * The buttons keep no record of a sale; after each one showPrice works out their words again from
 * the stored flag and the booster's count. A tap on the panel itself leads to showDescription,
 * whose card lies over the shop until hideDescription takes it away.
 */
#include "shop/store/booster_page.h"

#include <algorithm>

#include "shop/shop_parts.h"
#include "shop/store/shop_screen.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/wallet.h"
#include "widgets/alert.h"
#include "widgets/hint_identities.h"
#include "widgets/reward_effects.h"

using namespace engine;

namespace {

constexpr int kPackSize = 3;
constexpr int kColumns = 4;
// The pack's "X3" is lettered at 33 points scaled to 0.96.
constexpr float kPackTagSize = 33 * 0.96f;
// Filled with the entry's index, so Insta Cook, at index 3, is stored as BoosterFreeCollect3.
// Reordering kPacks, or inserting before a free pack, would tie the flags already saved to other
// boosters.
constexpr const char* kFreePackTakenKey = "BoosterFreeCollect%d";
constexpr const char* kDiamondSign = "Shop_BoosterDiamond.png";
// The price's outline as the page is built: a free pack's stays while the pack just taken shows its price.
constexpr Color kPriceOutline{20, 86, 0};
constexpr Color kFreeOutline{3, 96, 14};
constexpr Color kLockedOutline{61, 61, 61};

struct Pack {
    BoosterId booster;
    const char* title;
    int diamonds;
    bool firstIsFree;
    int hintIdentity;
    const char* description;
};

// clang-format off
constexpr Pack kPacks[] = {
    {kBoosterMoreCustomers, phrase("More Cutomer"),  150, false, kHintNever,          phrase("Give you 3 more customer")},
    {kBoosterExtraTime,     phrase("Extra Time"),    150, false, kHintNever,          phrase("Give you 30 more seconds")},
    {kBoosterExtraChance,   phrase("Extra Chance"),  150, false, kHintNever,          phrase("Give you a second chance to make things right")},
    {kBoosterInstantCook,   phrase("Insta Cook"),    100, true,  kHintBuyInstantCook, phrase("Cook dish instantly")},
    {kBoosterNoBurn,        phrase("No Burn"),       100, true,  kHintBuyNoBurn,      phrase("Food won't get overcooked anymore")},
    {kBoosterDoubleCoins,   phrase("Price Doubler"), 100, true,  kHintBuyDoubleCoins, phrase("Double the coins you earned for on level")},
    {kBoosterServeAll,      phrase("Insta Serve"),   100, true,  kHintBuyServeAll,    phrase("Serve all the waiting customers at once")},
    {kBoosterServeOne,      phrase("Magic Serve"),   100, true,  kHintBuyServeOne,    phrase("Serve any one customer")},
};
// clang-format on

bool isFree(int entry) {
    return kPacks[entry].firstIsFree && !store().getBool(format(kFreePackTakenKey, entry));
}

bool isUnlocked(int booster) {
    return getReachLevelGlobal() >= getBoostUnlockLevel(booster);
}

std::string stockText(int booster) {
    if (!isUnlocked(booster)) return format(MultiLanguage("Unlock At %d"), getBoostUnlockLevel(booster));
    return format(MultiLanguage("You have %d"), getBoosterCount(booster));
}

// A pack that would go beyond the top of its booster's count is not sold, free or not.
bool fits(int entry) {
    return hasRoomForBoosters(kPacks[entry].booster, kPackSize);
}

// A price stands 10 points right of the button's middle with its diamond at (35, 35) of the button; "Free" stands in
// the middle. A pack just taken for free shows its price with the diamond at 45 left of the middle.
constexpr Size kPriceBox{156, 52};
constexpr ButtonLayout kWordsLayout{.text = {0, 3}, .textBox = kPriceBox};
constexpr ButtonLayout kPriceLayout{.text = {10, 3}, .textBox = kPriceBox, .icon = {-53, 4}};
constexpr ButtonLayout kTakenPriceLayout{.text = {10, 3}, .textBox = kPriceBox, .icon = {-45, 3}};

void showPrice(TextButton* button, int entry, bool justTaken = false) {
    // Full outranks Free: a pack without room for three more reads Full even if the free one has
    // not been taken.
    const bool priced = fits(entry) && !isFree(entry);
    button->setText(!fits(entry)    ? phrase("Full")
                    : isFree(entry) ? phrase("Free")
                                    : std::to_string(kPacks[entry].diamonds));
    button->setIcon(priced ? kDiamondSign : "");
    if (!priced) {
        button->setLayout(kWordsLayout);
        return;
    }
    ButtonLayout layout = justTaken ? kTakenPriceLayout : kPriceLayout;
    // The diamond keeps the size it has on every priced button.
    const float side = std::max(button->icon()->width(), button->icon()->height());
    // Brings the longer side to 0.55 of the button's height, 34.1 points on a button 62 high. The
    // icon is measured after setIcon has changed it, and one without a size skips the division by
    // zero.
    if (side > 0) layout.iconScale = button->height() * 0.55f / side;
    button->setLayout(layout);
}

}  // namespace

void BoosterPage::init() {
    for (int entry = 0; entry < std::ssize(kPacks); ++entry) addPack(entry);
}

void BoosterPage::addPack(int entry) {
    const Pack& pack = kPacks[entry];
    // Four to a row: entry 5 falls in column 1 of the lower row, at x 445 and y 135.
    const Vec2 place{190 + 255 * static_cast<float>(entry % kColumns), entry < kColumns ? 410.f : 135.f};
    auto* panel = createTPSprite(this, "KQ_Shop_Booster_Penal.png", place);
    const float middle = panel->width() / 2;
    shop_.onTap(panel, [this, entry] { showDescription(entry); }, {.delay = 0, .hold = 0.4f, .identity = kHintNever});

    addLabel(panel, pack.title, {middle, panel->height() - 29},
             {.size = 27, .box = {196, 34}, .color = kShopBlue, .bold = true});
    auto* icon = createTPSprite(panel, getBoosterImage_UI(pack.booster, true), {middle - 14, 160});
    icon->setScale(0.72f);
    addAmountTag(panel, format("X%d", kPackSize), {186, 130}, kPackTagSize);
    createTPSprite(panel, "KQ_Shop_Booster_Infoicon.png", {202, 188});
    // The stock line renews itself every 0.1 seconds, so buy need not touch it. `pack` can be
    // captured by reference because it is an element of kPacks, which lives as long as the
    // program.
    keepText(
        addLabel(panel, "", {middle, panel->height() / 2 - 42}, {.size = 25, .box = {130, 25}, .color = kShopBlue}),
        [&pack] { return stockText(pack.booster); }, 0.1f);
    addBuyButton(panel, entry);
}

void BoosterPage::addBuyButton(Node* panel, int entry) {
    const Pack& pack = kPacks[entry];
    // The unlock level holds back free packs alone; one with a price can be bought before its
    // booster unlocks. This is settled when the page is built, and the button keeps it.
    const bool isLocked = isFree(entry) && !isUnlocked(pack.booster);
    auto* button = addButton(panel, "", {panel->width() / 2, 45},
                             {.color = isLocked ? ButtonColor::Gray : ButtonColor::Green,
                              .size = {176, 62},
                              .fontSize = 33,
                              .outline = isLocked        ? kLockedOutline
                                         : isFree(entry) ? kFreeOutline
                                                         : kPriceOutline});
    showPrice(button, entry);
    if (isLocked) {
        // It keeps the tap from the panel under it.
        shop_.onTap(button, [] {}, {.delay = 0, .sound = false, .squash = false});
    } else {
        shop_.onTap(button, [=, this] { buy(entry, button); },
                    {.delay = 0, .hold = 0.4f, .identity = pack.hintIdentity});
    }
}

void BoosterPage::buy(int entry, TextButton* button) {
    const Pack& pack = kPacks[entry];
    reportHintTap(this, pack.hintIdentity);
    // Room is tested first, so a full stock neither uses up the free pack nor costs diamonds.
    // Further down, a balance equal to the price is enough.
    if (!fits(entry)) {
        showPrice(button, entry);
    } else if (isFree(entry)) {
        // Must be saved before showPrice, which asks isFree and would otherwise still say Free.
        saveBool(format(kFreePackTakenKey, entry), true);
        addBooster(pack.booster, kPackSize);
        showPrice(button, entry, true);
    } else if (getDiamond() < pack.diamonds) {
        showAlert(&shop_, phrase("You do not have enough diamond to purchase this booster"));
    } else {
        addBooster(pack.booster, kPackSize);
        DiamondDeductEffect(button, &shop_, pack.diamonds);
        // Asked again because these three may leave no room for three more, which turns the price
        // into Full.
        showPrice(button, entry);
    }
}

void BoosterPage::showDescription(int entry) {
    const Pack& pack = kPacks[entry];
    description_ = shop_.content()->addChild(make<Node>(), 100);
    auto* dimmer = addDimmer(description_);
    dimmer->setOpacity(0);
    dimmer->run(fadeTo(0.15f, 200));

    card_ = createTPSprite(description_, "KQ_ShopScreenDescriptiveText.png", kScreenCenter);
    const float middle = card_->width() / 2;
    createTPSprite(card_, getBoosterImage_UI(pack.booster, true), {middle, 256});
    addLabel(card_, pack.title, {middle, 152}, {.size = 33, .box = {250, 40}, .color = kShopBlue, .bold = true});
    addLabel(card_, pack.description, {middle, 76}, {.size = 30, .box = {250, 100}, .color = kShopBlue});
    card_->setScale(0);
    // The card carries its own timer: 0.15 seconds to grow, 2 to be read, then hideDescription.
    card_->run(sequence(scaleTo(0.15f, 1), after(2, [this] { hideDescription(); })));
}

// Returns whether there was a description to hide, so a caller can tell if the call had an effect.
bool BoosterPage::hideDescription() {
    if (!description_) return false;
    // Cancels the card's pending timer, so a description closed early is not hidden a second time,
    // and ends a growth still under way before the card shrinks.
    card_->stopAllActions();
    card_->run(scaleTo(0.15f, 0));
    // Waits out the card's shrinking; the dimmer and the card are children of this node and go
    // with it.
    description_->run(sequence(delay(0.15f), removeSelf()));
    return true;
}
