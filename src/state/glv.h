// The record of the level being played: its boosters, and the results that the referee leaves for the end screens.
// Nothing of it is stored.
#pragma once

#include <vector>

enum FailReason : int { kFailOutOfTime, kFailOutOfCustomers, kFailSpecialGoal };

class GLV {
public:
    static GLV& instance();

    // Before each level. The earned coins, the fail reason and the upgrade item keep their values.
    void resetAll();

    // Boosters switched on for the level, in that order.
    void enableBooster(int booster) { enabledBoosters_.push_back(booster); }
    // Only no burning, instant cooking and the price doubler last for a level; any other id gives false.
    bool isBoosterEnable(int booster) const;
    const std::vector<int>& getEnableBoosters() const { return enabledBoosters_; }
    void setRecomBoost(int booster) { recomBoost_ = booster; }
    int getRecomBoost() const { return recomBoost_; }  // -1 for none.

    // Results.
    void setGoalArchieved(int count) { goalArchieved_ = count; }
    int getGoalArchieved() const { return goalArchieved_; }
    void setMaxCombo(int length) { maxCombo_ = length; }
    int getMaxCombo() const { return maxCombo_; }
    void setComboCoin(int coins) { comboCoin_ = coins; }
    int getComboCoin() const { return comboCoin_; }
    void setEarnCoin(int coins) { earnCoin_ = coins; }
    int getEarnCoin() const { return earnCoin_; }  // Combo coins included.
    void setFailReason(int reason) { failReason_ = reason; }
    int getFailReason() const { return failReason_; }

    // The kitchen item chosen in the upgrade popup.
    void setUpgradeItem(int item) { upgradeItem_ = item; }
    int getUpgradeItem() const { return upgradeItem_; }

private:
    int goalArchieved_ = 0;
    int maxCombo_ = 1;
    int comboCoin_ = 0;
    int earnCoin_ = 0;
    int failReason_ = 0;
    int upgradeItem_ = 0;
    int recomBoost_ = -1;
    std::vector<int> enabledBoosters_;
};
