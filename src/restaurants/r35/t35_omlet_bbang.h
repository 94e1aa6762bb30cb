// The kitchen of restaurant 35: omelettes from the pans with strawberry and cream, steak from the grill with rice from
// the cooker, green dip and fig, cucumber juice that the mortar pounds by itself, and pizza muffins from the oven.
#pragma once

#include "restaurants/kit/kitchen.h"

class T35_OmletBbang : public Kitchen {
public:
    T35_OmletBbang();

private:
    void setupPlayArea() override;
    void setupMuffin();
    void setupJuice();
    void setupOmelette();
    void setupSteak();
    void setupRice(StationGroup& plates, const Layers& steak);
};
