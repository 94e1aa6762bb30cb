// The row of seven rewards in the shop, of which one can be claimed each day. Claiming moves along the row; a day on
// which the shop is not opened sends the player back to its start.
#pragma once

inline constexpr int kRewardDays = 7;

struct DayReward {
    int item;  // kItemDiamonds or a BoosterId.
    int count;
    const char* picture;
};

// The row's own day change, made whenever the shop opens, and while it is open; true when it offers a new day's reward.
bool visitSevenDayReward();

int claimedRewardDays();
bool isDayRewardOnOffer();
// The next one to be claimed, or the last one when all are.
const DayReward& dayRewardOnOffer();
// Whoever calls this pays the reward in the same breath.
void markDayRewardClaimed();
