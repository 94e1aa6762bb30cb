// The kitchen of restaurant 12: four pans that fry chicken or fish, each topped in its own way on a plate, a popcorn
// machine that runs by itself into buckets, and a pot of carrot soup that fills every bowl.
#pragma once

#include "restaurants/kit/kitchen.h"

class T12_CrispyChicken : public Kitchen {
public:
    T12_CrispyChicken();

private:
    void setupPlayArea() override;
    void setupPopCorn();
    void setupSoup();
    void setupChickenFishFry();
};
