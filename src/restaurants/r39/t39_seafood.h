// The kitchen of restaurant 39: a stove whose heat the player steers boils spring meat, meat and crab into their
// storages for a sizzler plate with asparagus, lemon and brinjal; grillers cook meat and then an egg on it; a fryer
// fries for sausage plates with tomato sauce; and a coffee machine fills every free glass by itself.
#pragma once

#include "restaurants/kit/groups/gauge_group.h"
#include "restaurants/kit/kitchen.h"

class T39_SeaFood : public Kitchen {
public:
    T39_SeaFood();

private:
    void setupPlayArea() override;
    void startAction(Station& station) override;
    void setupCoffee();
    void setupSausage();
    void setupMeatEgg();
    void setupSizzler();
    StationGroup& setupStove();
    void setupGreens(StationGroup& plate, const Layers& seafood);
    // The places of the stations that later levels bring are marked out on their worktops until then.
    void markWaitingPlaces();

    // Above the band the pot overheats, and burns unless the heat is turned down in time. A burnt pot takes no heat
    // until it is thrown away.
    void watchHeat(float value);
    void startOverheat();
    // The bar is left alone when it has run out by itself.
    void endOverheat(bool stopBar = true);
    void burnPot();
    // Every portion slot that the boiler's level opens in the storages that are there holds a portion.
    bool storagesFull() const;

    GaugeGroup* heat_ = nullptr;
    Station* boiler_ = nullptr;
    // Where the pot's bar stands, a badge asks for heat while the pot neither boils nor overheats.
    MSSprite* heatIcon_ = nullptr;
    bool overheated_ = false;
    // The last tap turned the heat up; heat on its way down does not overheat.
    bool heatRising_ = false;
    bool potBurnt_ = false;
};
