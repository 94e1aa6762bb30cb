// The kitchen of restaurant 16: a toaster for slices, an oven that bakes a pie onto every plate, pans of duck confit
// served with fries from a fryer that fills a box for each of its upgrade levels, and a juicer that pours kiwi punch
// by itself.
#pragma once

#include "restaurants/kit/kitchen.h"

class T16_Confit : public Kitchen {
public:
    T16_Confit();

private:
    void setupPlayArea() override;
    void setUpJuice();
    void setUpPie();
    void setUpBread();
    void setUpConfit();
};
