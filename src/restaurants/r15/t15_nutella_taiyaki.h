// The kitchen of restaurant 15: fish-shaped taiyaki from a row of moulds with cheese, chilly or curry on top, spring
// onions off the grill with ketchup from a pan and avocado, a cold plate of any of three fruits, and kiwi juice.
#pragma once

#include "restaurants/kit/kitchen.h"

class T15_NutellaTaiyaki : public Kitchen {
public:
    T15_NutellaTaiyaki();

private:
    void setupPlayArea() override;
    void setupJuice();
    void setupFruits();
    void setupTaiyaki();
    void setupOnion();
};
