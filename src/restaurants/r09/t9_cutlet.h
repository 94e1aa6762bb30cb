// The kitchen of restaurant 9: soup and cutlets each take two toppings in a fixed order, every glass has a juicer of
// its own, and the oven bakes for all pastry plates at once.
#pragma once

#include "restaurants/kit/kitchen.h"

class T9_Cutlet : public Kitchen {
public:
    T9_Cutlet();

private:
    void setupPlayArea() override;
    void setupPesti();
    void setupCrabCake();
    void setupSoup();
    void setupJuice();
};
