// The kitchen of restaurant 19: a sizzler plate that takes grilled meat and boiled rice from two holding trays whose
// portions are tapped one by one, with sauce and bread; crab from the pans with spinach and mustard; a jug that pours
// orange juice by itself, even when no glass is empty; and pastry from the oven.
#pragma once

#include "restaurants/kit/kitchen.h"

class T19_Crab : public Kitchen {
public:
    T19_Crab();

private:
    void setupPlayArea() override;
    void setupJuice();
    void setupPastry();
    void setupCrab();
    void setupMeatSizzler();
};
