// The kitchen of restaurant 24: cutlets from the deep pans with rice and egg, puppy-paw hash browns from their pans
// with sauce and broccoli, a juice machine over each glass, and muffin makers that each bake for one basket.
#pragma once

#include "restaurants/kit/kitchen.h"

class T24_Cutlet : public Kitchen {
public:
    T24_Cutlet();

private:
    void setupPlayArea() override;
    void setupHashBrown();
    void setupCutlet();
    void setupMuffin();
    void setupJuice();
};
