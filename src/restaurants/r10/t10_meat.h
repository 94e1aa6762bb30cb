// The kitchen of restaurant 10: steaks and toasted sandwiches with two toppings each, a machine that coats a batch of
// apples on a tap, and a blender that keeps the glasses full.
#pragma once

#include "restaurants/kit/kitchen.h"

class T10_Meat : public Kitchen {
public:
    T10_Meat();

private:
    void setupPlayArea() override;
    void setUpFaluda();
    void setUpSandwich();
    void setUpApple();
    void setUpMeat();
};
