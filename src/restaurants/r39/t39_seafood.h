// The kitchen of restaurant 39: a stove whose heat the player steers boils spring meat, meat and crab into their
// storages for a sizzler plate with asparagus, lemon and brinjal; grillers cook meat and then an egg on it; a fryer
// fries for sausage plates with tomato sauce; and a coffee machine fills every free glass by itself.
#pragma once

#include "restaurants/kit/kitchen.h"

class T39_SeaFood : public Kitchen {
public:
    T39_SeaFood();

private:
    void setupPlayArea() override;
    void setupCoffee();
    void setupSausage();
    void setupMeatEgg();
    void setupSizzler();
};
