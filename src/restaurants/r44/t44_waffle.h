// The kitchen of restaurant 44: waffles baked in irons under chocolate syrup and berries; fried chicken from the
// pans with toast from a toaster, sauce from a pot that can burn, and coriander dip; and a juicer that fills
// the cherry juice glasses by itself.
#pragma once

#include "restaurants/kit/kitchen.h"

class T44_Waffle : public Kitchen {
public:
    T44_Waffle();

private:
    void setupPlayArea() override;
    void setupWaffle();
    void setupChicken();
    void setupSides(StationGroup& plates);
    void setupJuice();
};
