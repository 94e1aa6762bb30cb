// The kitchen of restaurant 23: Christmas bread from the pans with lemon and sauce, pies from the three ovens with
// strawberry cream and fruit or berry cream, cakes stacked one to three layers high and creamed from the beater, and
// a jug that pours watermelon juice by itself.
#pragma once

#include "restaurants/kit/kitchen.h"

class T23_ChristmasPie : public Kitchen {
public:
    T23_ChristmasPie();

private:
    void setupPlayArea() override;
    void setupBread();
    void setupPie();
    void setupCake();
    void setupJuice();
};
