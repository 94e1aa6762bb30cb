// The kitchen of restaurant 8: fried chicken goes into buckets and is no dish without its sauce, noodles are boiled,
// a fountain keeps the glasses full, and a tap on the ice-cream machine fills every cup.
#pragma once

#include <array>

#include "restaurants/kit/kitchen.h"

class T8_CrispyChicken : public Kitchen {
public:
    T8_CrispyChicken();

private:
    void setupPlayArea() override;
    void setupCoke();
    void setupIceCream();
    void setupNoodle();
    void setupChicken();

    // Which boilers have cooked: the water of one that has not is still that of the start.
    std::array<bool, 3> boiled_{};
};
