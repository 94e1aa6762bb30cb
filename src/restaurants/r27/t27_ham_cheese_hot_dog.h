// The kitchen of restaurant 27: hot dogs from the griddle, with cabbage or onion and cheese on the cabbage; waffles
// from the irons with ice cream and strawberry; jellies of any choice on one plate; and cherry juice that a jug pours
// by itself into every empty glass.
#pragma once

#include "restaurants/kit/kitchen.h"

class T27_HamCheeseHotDog : public Kitchen {
public:
    T27_HamCheeseHotDog();

private:
    void setupPlayArea() override;
    void setupJuice();
    void setupWaffle();
    void setupHotDog();
    void setupJelly();
};
