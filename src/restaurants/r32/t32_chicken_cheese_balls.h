// The kitchen of restaurant 32: chicken cheese balls from the fry pans with red and green sauce; egg curry from the
// boilers with roti; roots coffee that a jug pours by itself; fenugreek cake from the oven and tar halwa from the pan,
// each filling every free plate at a tap.
#pragma once

#include "restaurants/kit/kitchen.h"

class T32_ChickenCheeseBalls : public Kitchen {
public:
    T32_ChickenCheeseBalls();

private:
    void setupPlayArea() override;
    void setupRootsCoffee();
    void setupHalwa();
    void setupCake();
    void setupEggCurry();
    void setupCheeseBall();
};
