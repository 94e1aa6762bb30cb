// The kitchen of restaurant 38: coffee that a machine brews by itself, cake from an oven, a combo plate built on rice
// or BBQ with fish, avocado and mayonnaise from storages that a rice cooker, a grill and a fish pan fill, and one fryer
// for tikki, sausage and French fries whose oil runs out after ten batches and refills itself.
#pragma once

#include "restaurants/kit/kitchen.h"

class T38_FishSizzler : public Kitchen {
public:
    T38_FishSizzler();

private:
    void setupPlayArea() override;
    void setupCoffee();
    void setupPastry();
    void setupComboPlate();
    void setupRice(StationGroup& plate);
    void setupFish(StationGroup& plate);
    void setupBBQ(StationGroup& plate);
    void setupBigFryer();
};
