// The kitchen of restaurant 3: cakes are baked and get cream and then strawberries, ribs are fried and get chutney and
// fries in either order, and a coffee pot and a fryer keep the cups and the potato plates full.
#pragma once

#include "restaurants/kit/kitchen.h"

class T3_Cake : public Kitchen {
public:
    T3_Cake();

private:
    void setupPlayArea() override;
    void setupCoffe();
    void setupPotatoSmily();
    void setupCake();
    void setupMeat();
};
