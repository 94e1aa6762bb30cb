// The kitchen of restaurant 33: lamb tagine from three pans on their stoves, with kuboos that a pan bakes into a dish
// of places, one place for each upgrade of the pan, and tomato; cheese rolls from three frying pans with green sauce
// and mayonnaise; Turkish coffee that a jug pours by itself; and mango pastry from a chiller that fills every plate.
#pragma once

#include "restaurants/kit/kitchen.h"

class T33_Taginelamb : public Kitchen {
public:
    T33_Taginelamb();

private:
    void setupPlayArea() override;
    void setupCoffee();
    void setupTagine();
    void setupKuboos(GroupRef plates);
    void setupCheeseRoll();
    void setupPastry();
};
