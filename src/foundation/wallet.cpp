/*
 * Holds the player's coins, diamonds, hearts and boosters, all of them in the store. Coins and
 * diamonds pass through change, which moves the balance and, in the opposite direction, a count of
 * spending the cloud has not confirmed; the settle functions bring that count down after a save.
 * Hearts work together with the refill timer, which starts when a full stock is first broken.
 * Lollipops are the one booster with a ceiling, set by the storage level.
 */
#include "foundation/wallet.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "foundation/daily_tasks.h"
#include "foundation/stored.h"
#include "foundation/timers.h"

using namespace engine;

namespace {

struct Currency {
    const char* balanceKey;
    const char* unsettledKey;
};

constexpr Currency kCoins{"HGameCoin", "HGameCoinUpdateNew1"};
constexpr Currency kDiamonds{"HGameDiamond", "HGameDiamondUpdateNew1"};
constexpr const char* kHeartsKey = "HGameHearts";
constexpr const char* kBoosterKey = "BoosterCount_%d";
constexpr const char* kStorageKey = "HCandyStorage";

constexpr int kLollipopsPerStorageLevel = 5;
constexpr int kDiamondsPerStorageLevel = 50;
// Keeps the products below in range: at most 50 * 10000 = 500000.
constexpr int kMostStorageLevels = 10000;
// The unlock level given for an id that is not in the table.
constexpr int kNeverUnlocked = 25000;

struct BoosterInfo {
    int unlockLevel;
    const char* button;
    int iconNumber;
};

// In the order of the ids.
constexpr BoosterInfo kBoosters[] = {
    {1, "Boost_Candy.png", 8},       {1, "Boost_Candy.png", 7},      {1, "Boost_Candy.png", 6},
    {19, "Boost_InstaCook.png", 2},  {15, "Boost_BurnProof.png", 3}, {24, "Boost_DoubleCoin.png", 1},
    {20, "Boost_InstaServe.png", 4}, {14, "Boost_MagicDish.png", 5}, {13, "Boost_Candy.png", 9},
};

// The row is the distance from the first id, so the ids must stay consecutive and in the table's
// order. Null for any other id, including the coins, diamonds and hearts that getBoosterImage_UI
// handles first.
const BoosterInfo* findBooster(int id) {
    return id >= kBoosterMoreCustomers && id <= kBoosterLollipop ? &kBoosters[id - kBoosterMoreCustomers] : nullptr;
}

// The count of what the cloud has not yet been seen to hold. Earnings bring it down, but never below nothing: the
// cloud's balance may already hold them, and a spending after them must still count whole.
void setUnsettled(const Currency& currency, std::int64_t amount) {
    saveInt(currency.unsettledKey, static_cast<int>(std::clamp<std::int64_t>(amount, 0, INT_MAX)));
}

void change(const Currency& currency, int amount) {
    const int before = storedCount(currency.balanceKey);
    // The value really stored is compared with the old one, so an earning cut off at the integer
    // limit counts only for what fitted. From nothing unsettled, spending 30 leaves 30; earning 50
    // after that gives 0, not -20.
    const int after = addToStored(currency.balanceKey, amount);
    // Until the cloud is known to hold the new balance (signed out, offline, or a write that fails), its larger one
    // would hand the money back at the next read while the goods stay. The cloud save settles the count.
    setUnsettled(currency, std::int64_t{store().getInt(currency.unsettledKey)} - (after - before));
}

// Only the given amount is taken off, so spending added since it was read still counts: 30 read,
// 10 more spent, 30 settled leaves 10. A negative amount changes nothing.
void settle(const Currency& currency, int amount) {
    setUnsettled(currency, std::int64_t{store().getInt(currency.unsettledKey)} - std::max(amount, 0));
}

}  // namespace

int getCoin() {
    return storedCount(kCoins.balanceKey);
}

void INCCoin(int amount) {
    change(kCoins, amount);
}

void DECCoin(int amount) {
    change(kCoins, -amount);
}

int getDiamond() {
    return storedCount(kDiamonds.balanceKey);
}

void INCDiamond(int amount) {
    change(kDiamonds, amount);
}

void DECDiamond(int amount) {
    change(kDiamonds, -amount);
}

// The unsettled spending, not a number of purchases.
int getPurchaseCoin() {
    return store().getInt(kCoins.unsettledKey);
}

int getPurchaseDiamond() {
    return store().getInt(kDiamonds.unsettledKey);
}

// Drops the whole count, including spending that no save has covered; settlePurchaseCoin takes off
// just a part.
void ResetPurchaseCoin() {
    saveInt(kCoins.unsettledKey, 0);
}

void ResetPurchaseDiamond() {
    saveInt(kDiamonds.unsettledKey, 0);
}

void settlePurchaseCoin(int amount) {
    settle(kCoins, amount);
}

void settlePurchaseDiamond(int amount) {
    settle(kDiamonds, amount);
}

int getHearts() {
    return storedCount(kHeartsKey, kMaxHearts);
}

void INCHearts(int amount) {
    if (addToStored(kHeartsKey, amount) > kMaxHearts) saveInt(kHeartsKey, kMaxHearts);
}

void DECHearts(int amount, bool ignoreUnlimited) {
    if (!ignoreUnlimited && hasUnlimitedHearts()) return;
    // Must come before the hearts are written, while the stock still reads as full. Below full the
    // countdown is already running, and starting it again at each loss would put off the next
    // heart.
    if (getHearts() >= kMaxHearts) SaveTimeCommon(kTimerHeartRefill);
    saveInt(kHeartsKey, std::max(getHearts() - amount, 0));
}

int getBoosterCount(int booster) {
    return storedCount(format(kBoosterKey, booster));
}

void addBooster(int booster, int count) {
    addToStored(format(kBoosterKey, booster), count);
    // The ceiling is applied after the sum: at storage level 2 it is 10, so 9 lollipops and 3 more
    // make 10, and the rest is lost.
    if (getBoosterCount(kBoosterLollipop) > getCandyStorage()) {
        saveInt(format(kBoosterKey, kBoosterLollipop), getCandyStorage());
    }
}

void decBooster(int booster, int count) {
    const int owned = getBoosterCount(booster);
    // With none owned, nothing is counted for the daily task. Otherwise one use is counted,
    // whatever the count taken.
    if (owned < 1) return;
    incDailyChallangeValue(kTaskUseBoosters, 1);
    saveInt(format(kBoosterKey, booster), std::max(owned - count, 0));
}

int getBoostUnlockLevel(int booster) {
    const BoosterInfo* info = findBooster(booster);
    return info ? info->unlockLevel : kNeverUnlocked;
}

std::string getBoosterImage(int booster) {
    const BoosterInfo* info = findBooster(booster);
    return info ? info->button : "";
}

std::string getBoosterImage_UI(int item, bool big) {
    if (item == kItemCoins) return big ? "CommonBigCoin.png" : "Shop_BoosterCoin.png";
    if (item == kItemDiamonds) return big ? "CommonBigDiamond.png" : "Shop_BoosterDiamond.png";
    if (item == kItemUnlimitedHearts) return "UITopPanelInifinityHeart.png";
    const BoosterInfo* info = findBooster(item);
    // An unknown id gives an empty name, so callers must be ready for no picture.
    return info ? format(big ? "BoosterIconBig%d.png" : "Shop_BoosterIcon%d.png", info->iconNumber) : "";
}

int getCandyStorage() {
    return kLollipopsPerStorageLevel * getHowManyTimeUpgradeCandyStorage();
}

void INCCandyStorage(int levels) {
    saveInt(kStorageKey, getHowManyTimeUpgradeCandyStorage() + levels);
}

// The level is at least 1, so a store without one still has room for five lollipops.
int getHowManyTimeUpgradeCandyStorage() {
    return std::clamp(store().getInt(kStorageKey), 1, kMostStorageLevels);
}

// Rises with the present level: 50 at level 1, 150 at level 3.
int getCandyUpgradeDiamond() {
    return kDiamondsPerStorageLevel * getHowManyTimeUpgradeCandyStorage();
}

// The balances are written directly, which leaves the unsettled counts as they are. Boosters are
// added to what is there, so a second call would reset the coins but give three more of each
// booster.
void fillStartingWallet() {
    saveInt(kCoins.balanceKey, 200);
    saveInt(kDiamonds.balanceKey, 0);
    saveInt(kHeartsKey, kMaxHearts);
    saveInt(kStorageKey, 1);
    for (const int booster : {kBoosterExtraChance, kBoosterMoreCustomers, kBoosterExtraTime}) addBooster(booster, 3);
}
