// The player's coins, diamonds, hearts and boosters. Nothing else writes their stored keys, but for the cloud restore.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum BoosterId : int {
    kBoosterMoreCustomers = 5000,
    kBoosterExtraTime,
    kBoosterExtraChance,
    kBoosterInstantCook,
    kBoosterNoBurn,
    kBoosterDoubleCoins,
    kBoosterServeAll,
    kBoosterServeOne,
    kBoosterLollipop,
};

// What a reward table can hold besides boosters.
enum ItemId : int { kItemCoins = 2626, kItemDiamonds = 2627, kItemUnlimitedHearts = 5009 };

inline constexpr int kMaxHearts = 5;
// Credits the hearts that the refill timer has brought. Returns the seconds until the next one, 0 when the stock is
// full.
float InitEnergyTimer();
inline constexpr int kCoinsPerDiamond = 20;

// Coins and diamonds never fall below 0.
int getCoin();
void INCCoin(int amount);
void DECCoin(int amount);
int getDiamond();
void INCDiamond(int amount);
void DECDiamond(int amount);

// What was spent that the cloud has not yet been seen to hold (signed out, offline or in a write that failed), less
// what was earned since, and never below 0. The cloud restore takes it off the merged balance; settling takes off what
// the cloud now holds.
int getPurchaseCoin();
void settlePurchaseCoin(int amount);

// The same for everything that can be spent, by stored key: the coins, the diamonds and the count of each booster.
std::vector<std::string> spendableKeys();
int unsettledSpending(std::string_view key);
void resetUnsettledSpending(std::string_view key);
void settleSpending(std::string_view key, int amount);
// The cloud restore's way in: sets one of those, within the limits that the wallet holds it to.
void restoreSpendable(std::string_view key, std::int64_t value);

// Hearts. None is taken while unlimited hearts run, unless `ignoreUnlimited`.
int getHearts();
void INCHearts(int amount);
void DECHearts(int amount, bool ignoreUnlimited = false);
// Credits the hearts that the refill timer has brought. Returns the seconds until the next one, 0 when the stock is
// full.
float InitEnergyTimer();

// Boosters. Using one counts for the daily task; lollipops are capped by their storage.
int getBoosterCount(int booster);
void addBooster(int booster, int count);
// Whether that many more fit within the booster's top, so that nothing bought is lost.
bool hasRoomForBoosters(int booster, int count);
void decBooster(int booster, int count = 1);
int getBoostUnlockLevel(int booster);  // A global level.
std::string getBoosterImage(int booster);
std::string getBoosterImage_UI(int item, bool big);

// The lollipop storage.
int getCandyStorage();
void INCCandyStorage(int levels);
int getHowManyTimeUpgradeCandyStorage();
int getCandyUpgradeDiamond();

// What a new player starts with.
void fillStartingWallet();
