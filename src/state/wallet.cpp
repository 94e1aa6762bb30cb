/*
 * Keeps each balance as a whole number in the store and holds it to its range. Coins, diamonds and
 * boosters are paired with a second count, of spending not yet settled with the cloud, and
 * change() is where earning and spending move both together. The restore writes a balance alone
 * and leaves that count to be settled or reset by separate calls. Hearts have no such count; they
 * come back by the refill timer, which is credited only when InitEnergyTimer() is called.
 */
#include "state/wallet.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "state/daily_tasks.h"
#include "state/stored.h"
#include "state/timers.h"

using namespace engine;

namespace {

// The two keys belong together, and a save is found by them: under a changed key a player's old
// balance would no longer be read.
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
constexpr int kMostStorageLevels = 10000;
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

// The id is turned into a row by its distance from the first one, so 5008 gives row 8, the last. A
// new id needs its row at the same place. The item for unlimited hearts, 5009, falls just outside
// and gives null.
const BoosterInfo* findBooster(int id) {
    return id >= kBoosterMoreCustomers && id <= kBoosterLollipop ? &kBoosters[id - kBoosterMoreCustomers] : nullptr;
}

std::string boosterKey(int booster) {
    return format(kBoosterKey, booster);
}

bool isBoosterKey(std::string_view key) {
    for (int booster = kBoosterMoreCustomers; booster <= kBoosterLollipop; ++booster) {
        if (key == boosterKey(booster)) return true;
    }
    return false;
}

// Coins and diamonds have keys of their own for this; a booster's is made from its count's key, as
// in BoosterCount_5003Unsettled.
std::string unsettledKeyOf(std::string_view key) {
    if (key == kCoins.balanceKey) return kCoins.unsettledKey;
    if (key == kDiamonds.balanceKey) return kDiamonds.unsettledKey;
    return std::string(key) + "Unsettled";
}

// Lollipops are held to their storage, whatever the save or the cloud says.
int mostOf(std::string_view key) {
    return key == boosterKey(kBoosterLollipop) ? getCandyStorage() : INT_MAX;
}

int countOf(std::string_view key) {
    return storedCount(key, mostOf(key));
}

// The count of what the cloud has not yet been seen to hold. Earnings bring it down, but never below nothing: the
// cloud's balance may already hold them, and a spending after them must still count whole.
void setUnsettled(std::string_view key, std::int64_t amount) {
    saveInt(unsettledKeyOf(key), static_cast<int>(std::clamp<std::int64_t>(amount, 0, INT_MAX)));
}

// The unsettled count moves by what really changed, not by what was asked. With 30 coins, spending
// 50 leaves 0 and adds 30 to it. With 4 lollipops and room for 5, adding 3 stores 5 and takes only
// 1 off.
void change(std::string_view key, std::int64_t amount) {
    const int before = countOf(key);
    const auto after = static_cast<int>(std::clamp<std::int64_t>(before + amount, 0, mostOf(key)));
    saveInt(key, after);
    // Until the cloud is known to hold the new balance (signed out, offline, or a write that fails), its larger one
    // would hand the money or the boosters back at the next read while the goods stay. The cloud save settles the
    // count.
    setUnsettled(key, std::int64_t{unsettledSpending(key)} - (after - before));
}

}  // namespace

std::vector<std::string> spendableKeys() {
    std::vector<std::string> keys{kCoins.balanceKey, kDiamonds.balanceKey};
    for (int booster = kBoosterMoreCustomers; booster <= kBoosterLollipop; ++booster)
        keys.push_back(boosterKey(booster));
    return keys;
}

int unsettledSpending(std::string_view key) {
    return storedCount(unsettledKeyOf(key));
}

void resetUnsettledSpending(std::string_view key) {
    saveInt(unsettledKeyOf(key), 0);
}

// A negative amount counts as 0, so settling can never raise the count. Settling more than is open
// leaves 0.
void settleSpending(std::string_view key, int amount) {
    setUnsettled(key, std::int64_t{unsettledSpending(key)} - std::max(amount, 0));
}

// Other keys are ignored. This does not go through change(), which would book the difference as
// earned or spent. Lollipops are cut to the storage level held at this moment, so a larger level
// has to be restored before them.
void restoreSpendable(std::string_view key, std::int64_t value) {
    if (key != kCoins.balanceKey && key != kDiamonds.balanceKey && !isBoosterKey(key)) return;
    saveInt(key, static_cast<int>(std::clamp<std::int64_t>(value, 0, mostOf(key))));
}

int getCoin() {
    return countOf(kCoins.balanceKey);
}

void INCCoin(int amount) {
    change(kCoins.balanceKey, amount);
}

void DECCoin(int amount) {
    // Widened before the sign is turned, since the lowest int has no positive counterpart.
    change(kCoins.balanceKey, -std::int64_t{amount});
}

int getDiamond() {
    return countOf(kDiamonds.balanceKey);
}

void INCDiamond(int amount) {
    change(kDiamonds.balanceKey, amount);
}

void DECDiamond(int amount) {
    change(kDiamonds.balanceKey, -std::int64_t{amount});
}

int getPurchaseCoin() {
    return unsettledSpending(kCoins.balanceKey);
}

void settlePurchaseCoin(int amount) {
    settleSpending(kCoins.balanceKey, amount);
}

int getHearts() {
    return storedCount(kHeartsKey, kMaxHearts);
}

void INCHearts(int amount) {
    if (addToStored(kHeartsKey, amount) > kMaxHearts) saveInt(kHeartsKey, kMaxHearts);
}

// For example, with 1800 seconds a heart, 2 hearts and 4000 seconds elapsed, 2 hearts are
// credited, the slot is stamped 400 seconds back and 1400 are returned.
float InitEnergyTimer() {
    if (getHearts() >= kMaxHearts) return 0;
    const double perHeart = timerDuration(kTimerHeartRefill);
    const double elapsed = getSavedTimeCommon(kTimerHeartRefill);
    if (elapsed < perHeart) return static_cast<float>(perHeart - elapsed);

    // The next heart counts from the moment the last one came, not from this reading: a game that shows the meter
    // all along and one started now find the same time to the next heart.
    const int earned = static_cast<int>(std::min<double>(elapsed / perHeart, kMaxHearts));
    INCHearts(earned);
    // Must follow the crediting, as it asks whether the meter is full now. After a long absence
    // the hearts earned are cut to five, and the remainder could then span many hearts; a full
    // meter drops it.
    const auto into = getHearts() >= kMaxHearts ? 0 : static_cast<Timestamp>(elapsed - earned * perHeart);
    stampTimer(kTimerHeartRefill, gameClock() - into);
    return static_cast<float>(perHeart - into);
}

void DECHearts(int amount, bool ignoreUnlimited) {
    if (!ignoreUnlimited && hasUnlimitedHearts()) return;
    // The timer starts only on leaving a full meter, so this has to look before the hearts are
    // taken. Starting it at every loss would throw away the time already waited for the next
    // heart.
    if (getHearts() >= kMaxHearts) SaveTimeCommon(kTimerHeartRefill);
    saveInt(kHeartsKey, std::max(getHearts() - amount, 0));
}

int getBoosterCount(int booster) {
    return countOf(boosterKey(booster));
}

void addBooster(int booster, int count) {
    if (findBooster(booster)) change(boosterKey(booster), count);
}

bool hasRoomForBoosters(int booster, int count) {
    return std::int64_t{getBoosterCount(booster)} + count <= mostOf(boosterKey(booster));
}

void decBooster(int booster, int count) {
    // With none in stock nothing is used, so the daily task must not count it either.
    if (!findBooster(booster) || getBoosterCount(booster) < 1) return;
    incDailyChallangeValue(kTaskUseBoosters, 1);
    change(boosterKey(booster), -std::int64_t{count});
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
    return info ? format(big ? "BoosterIconBig%d.png" : "Shop_BoosterIcon%d.png", info->iconNumber) : "";
}

int getCandyStorage() {
    return kLollipopsPerStorageLevel * getHowManyTimeUpgradeCandyStorage();
}

void INCCandyStorage(int levels) {
    saveInt(kStorageKey, getHowManyTimeUpgradeCandyStorage() + levels);
}

int getHowManyTimeUpgradeCandyStorage() {
    // The limits are applied on reading, so a stored 0 counts as level 1. The upper one also keeps
    // the products made from the level small: at most 50000 lollipops and 500000 diamonds.
    return std::clamp(store().getInt(kStorageKey), 1, kMostStorageLevels);
}

int getCandyUpgradeDiamond() {
    return kDiamondsPerStorageLevel * getHowManyTimeUpgradeCandyStorage();
}

// Coins, diamonds, hearts and storage are set outright, but the boosters are added to what is
// there: a second call would leave 200 coins and three more of each of these boosters.
void fillStartingWallet() {
    saveInt(kCoins.balanceKey, 200);
    saveInt(kDiamonds.balanceKey, 0);
    saveInt(kHeartsKey, kMaxHearts);
    saveInt(kStorageKey, 1);
    for (const int booster : {kBoosterExtraChance, kBoosterMoreCustomers, kBoosterExtraTime}) addBooster(booster, 3);
}
