// The kitchen of restaurant 5: puff pastries are baked and take cream and one fruit, a pan fries chicken for all empty
// plates at once, and a pot ladles punch into each glass as it is emptied.
#pragma once

#include "restaurants/kit/kitchen.h"

class T5_PuffPastry : public Kitchen {
public:
    T5_PuffPastry();

private:
    void setupPlayArea() override;
    void setUpDrink();
    void setUpChicken();
    void setUpPuffPastry();
    void setUpToppings(StationGroup& plates);
};
