/*
 * Sells one level of the item that UpgradeItem names. init() copies the item's record and price,
 * and the rows, the total and the shortfall are drawn from that copy. buy() works out the payment
 * from the wallet at the tap, takes it, raises the level and saves, then has the shelves refresh
 * before it closes. When diamonds are short, or the player declines, the shelves may be asked to
 * offer free coins.
 */
#include "shop/upgrade/upgrade_confirm.h"

#include "engine/core/format.h"
#include "online/data_save.h"
#include "shop/upgrade/upgrade_item.h"
#include "state/daily_tasks.h"
#include "state/dispatch.h"
#include "state/progress.h"
#include "state/wallet.h"
#include "widgets/alert.h"
#include "widgets/hint_identities.h"
#include "widgets/reward_effects.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

constexpr Color kPriceColor{152, 45, 152};
constexpr Color kTooDearColor{255, 11, 0};
constexpr TextLook kJoiningWord{.size = 28, .box = {70, 36}, .color = kPriceColor, .bold = true};

// The value at a level, or at the last one.
template <typename T>
T valueAt(const std::vector<T>& values, int level) {
    // For the values 10, 15 and 20, level 2 gives 15, level 4 gives 20 and level 0 gives 10. The
    // list must not be empty, or the clamp's bounds would cross; benefitAt() checks that first.
    return values[std::clamp(level, 1, static_cast<int>(values.size())) - 1];
}

std::string asText(int value) {
    return std::to_string(value);
}

std::string asText(float seconds) {
    // %g drops trailing zeros, so 2.5 stays 2.5 and 3.0 becomes 3.
    return format("%g", static_cast<double>(seconds));
}

// What an upgrade improves: its icon, and the text of its value at a level, which is empty where it does not apply.
struct Benefit {
    const char* icon;
    std::string (*at)(const Item& item, int level);
};

// Taking the member as a template argument makes each instance a plain function that fits
// Benefit::at. The type of the values picks the matching asText().
template <auto values>
std::string benefitAt(const Item& item, int level) {
    const auto& sequence = item.*values;
    return sequence.empty() ? std::string{} : asText(valueAt(sequence, level));
}

constexpr Benefit kBenefits[] = {{"UPCCoin.png", benefitAt<&Item::coinValue>},
                                 {"UPCSpeed.png", benefitAt<&Item::cookTime>},
                                 {"UPCPlate.png", benefitAt<&Item::capacity>}};

}  // namespace

void UpgradeConfirm::init() {
    item_ = CMNGetItemDetails(UpgradeItem, RunningTruck);
    price_ = getUpgradePriceOfItem(item_.id, item_.level, RunningTruck);

    auto* back = panel({568, 325}, {441, 375});
    auto* inner = panel({568, 396}, {337, 126}, "Sc9Pop_BG4.png");
    TextLook headingLook = kTitleBarLook;
    headingLook.outline = {{227, 45, 91}, 3};
    auto* heading = addTitleBar(content(), CMNGetItemName(item_.id), {568, 495}, {476, 109}, headingLook).bar;
    const std::vector<Node*> benefits = createBenefits();

    // When coins fall short, the total turns to the warning color and moves up to leave room for
    // the line of coins plus diamonds below it.
    const bool isShort = getCoin() < price_;
    auto* price = addAmount("SSUPCoin.png", price_, isShort ? Vec2{598, 305} : Vec2{599, 286}, HAlign::Right,
                            isShort ? kTooDearColor : kPriceColor);
    // Both payments start from the total unless createShortfall() gives each its own icon, so this
    // must be set before that call.
    coinIcon_ = diamondIcon_ = price;
    const std::vector<Node*> shortfall = isShort ? createShortfall() : std::vector<Node*>{};

    auto* upgrade =
        button(phrase("Upgrade"), {568, 200}, {.size = {250, 76}, .fontSize = 36, .outline = Color{0, 96, 0}},
               [this] { buy(); }, {.delay = 0, .identity = kIdentityUpgradeConfirm});
    auto* cross = closeButton({775, 480}, [this] { decline(); }, {.delay = 0.3f, .identity = kHintNever});
    cross->setScale(0.8f);

    CommonCDPanel::addTo(this);
    enterUnlessHinted({{0.1f, {back, inner}},
                       {0.2f, {heading}},
                       {0.3f, benefits},
                       {0.4f, {price}},
                       {0.6f, shortfall},
                       {0.7f, {upgrade}},
                       {0.8f, {cross}}});
}

std::vector<Node*> UpgradeConfirm::createBenefits() {
    // Two rows stand at 429 and 367; a single one at 394.
    constexpr float kFirstRow = 429;
    constexpr float kRowSpacing = 62;
    constexpr float kSingleRow = 394;
    constexpr TextLook kValue{.size = 38, .box = {62, 44}, .color = {140, 54, 162}, .bold = true};

    // The rows are gathered first, because their number decides where the first one stands.
    std::vector<Benefit> shown;
    for (const Benefit& benefit : kBenefits) {
        if (!benefit.at(item_, item_.level).empty()) shown.push_back(benefit);
    }
    float y = shown.size() == 1 ? kSingleRow : kFirstRow;

    std::vector<Node*> parts;
    for (const Benefit& benefit : shown) {
        parts.insert(parts.end(),
                     {label(benefit.at(item_, item_.level), {444, y}, kValue), picture(benefit.icon, {499, y}),
                      picture("UPCArrow.png", {574, y}), label(benefit.at(item_, item_.level + 1), {625, y}, kValue),
                      picture(benefit.icon, {680, y})});
        y -= kRowSpacing;
    }
    return parts;
}

// Reads as one line: coins in hand, a plus sign, then the diamonds for the rest. The coin stands
// right of its number and the diamond left of its own, so both icons face the plus.
std::vector<Node*> UpgradeConfirm::createShortfall() {
    coinIcon_ = addAmount("SSUPCoin.png", getCoin(), {545, 267}, HAlign::Right, kPriceColor);
    diamondIcon_ = addAmount("SSUpDiamond.png", getUpgradeDiamondPrice(price_), {611, 267}, HAlign::Left, kPriceColor);
    return {coinIcon_, diamondIcon_, label("+", {577, 267}, kJoiningWord),
            label(phrase("OR"), {654, 308}, kJoiningWord)};
}

// `side` is where the icon stands.
MSSprite* UpgradeConfirm::addAmount(const char* icon, int amount, Vec2 position, HAlign side, Color color) {
    auto* sign = picture(icon, position);
    // The number hangs on the icon and is aligned towards it, so longer numbers grow away from the
    // icon and the two move as one.
    addLabel(sign, std::to_string(amount), centerOf(sign, {side == HAlign::Right ? -25.f : 25.f, 0}),
             {.size = 34, .box = {150, 40}, .color = color, .bold = true, .align = side});
    return sign;
}

void UpgradeConfirm::buy() {
    // For a price of 500, a wallet of 320 pays 320 coins and one of 800 pays 500. Both amounts are
    // settled before anything is taken, since paying changes the wallet they come from.
    const int coins = std::min(getCoin(), price_);
    const int diamonds = getUpgradeDiamondPrice(price_);
    if (getDiamond() < diamonds) {
        // If free coins are on offer, that popup replaces this one. Otherwise an alert appears and
        // the confirmation stays open.
        if (shelves_.offerFreeCoins()) return removeFromParent();
        showAlert(this, phrase("You do not have enough diamond to upgrade this item."));
        return;
    }

    if (coins > 0) CoinDeductEffect(coinIcon_, this, coins);
    if (diamonds > 0) DiamondDeductEffect(diamondIcon_, this, diamonds);
    setItemLevel(RunningTruck, item_.id, item_.level + 1);
    CMNUpdateItemLevel();
    // Counts the coins paid, not the diamonds.
    incDailyChallangeValue(kTaskSpendOnUpgrades, coins);
    // The next merge would hand back a price that the cloud has not heard of.
    DataSave::SaveGlobalData();
    DataSave::SaveTruckData(RunningTruck);

    // item_ is not read again after the purchase, so a second tap would pay for the same level
    // once more; the lock prevents that. The shelves are told before close(), while this popup
    // still exists.
    lockThen(isHintAvailable ? 1 : 0.5f, [this] {
        shelves_.ChangeUpgradeBenefits(true);
        close();
    });
}

void UpgradeConfirm::decline() {
    // The popup goes away whether or not an offer opens, so the answer is not needed here.
    if (!isUpgradeAvailable(RunningTruck, true)) shelves_.offerFreeCoins();
    removeFromParent();
}
