/*
 * Keeps the seven-day row in three stored values: the number of rewards claimed, whether one is on
 * offer, and the date of the last visit. A visit on a new day opens the offer; claiming closes it
 * and moves the count on, which selects the next reward.
 */
#include "shop/daily/seven_day_reward.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "shop/daily/day_change.h"
#include "state/stored.h"
#include "state/wallet.h"

using namespace engine;

namespace {

constexpr const char* kClaimedDaysKey = "CurrentAccessDay";
constexpr const char* kOnOfferKey = "ActiveDailyChallenge";
constexpr const char* kLastVisitKey = "PrevDaySaveDailyReward";
constexpr const char* kDiamondPicture = "KQ_Shop_Free_Task_ClaimDiamond.png";

constexpr DayReward kRewards[kRewardDays] = {
    {kItemDiamonds, 3, kDiamondPicture},  {kBoosterNoBurn, 2, "KQ_Shop_Free_Task_Claim_NoBurn.png"},
    {kItemDiamonds, 5, kDiamondPicture},  {kBoosterInstantCook, 3, "KQ_Shop_Free_Task_ClaimIsntaCooking.png"},
    {kItemDiamonds, 10, kDiamondPicture}, {kBoosterServeAll, 5, "KQ_Shop_Free_Task_ClaimInstaServe.png"},
    {kItemDiamonds, 25, kDiamondPicture},
};

// From noon, which no change of daylight saving time moves to another day.
DateTime yesterday() {
    // On the first of a month this asks for day 0, which the trip through fromLocalTime and back
    // has to turn into the last day of the month before.
    const DateTime today = localTime();
    return localTime(fromLocalTime({today.year, today.month, today.day - 1, 12}));
}

}  // namespace

bool visitSevenDayReward() {
    if (!stampToday("ChangeDailyReward")) return false;
    // Read before the stamp below overwrites the last visit with today. With 3 claimed and a visit
    // yesterday, the fourth reward is offered; after a gap, or with all 7 claimed, the count
    // restarts at 0.
    const bool streakHolds = isStampedOn(kLastVisitKey, yesterday());
    if (!streakHolds || claimedRewardDays() == kRewardDays) saveInt(kClaimedDaysKey, 0);
    saveBool(kOnOfferKey, true);
    stampToday(kLastVisitKey);
    return true;
}

int claimedRewardDays() {
    return std::clamp(store().getInt(kClaimedDaysKey), 0, kRewardDays);
}

bool isDayRewardOnOffer() {
    return store().getBool(kOnOfferKey);
}

const DayReward& dayRewardOnOffer() {
    return kRewards[std::min(claimedRewardDays(), kRewardDays - 1)];
}

void markDayRewardClaimed() {
    saveBool(kOnOfferKey, false);
    saveInt(kClaimedDaysKey, claimedRewardDays() + 1);
}
