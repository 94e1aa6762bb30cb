// The kitchen of restaurant 13: momos from the steamer and meat from the deep pan, which meet on one plate in either
// order; grilled noodles with toppings in any order, of which the cabbage makes the dish; a mixer that fills the
// glasses by itself, and a soup pot that fills the bowls standing on their tray.
#pragma once

#include "restaurants/kit/kitchen.h"

class T13_BeaverTail : public Kitchen {
public:
    T13_BeaverTail();

private:
    void setupPlayArea() override;
    void setupDrink();
    void setupSoup();
    void setupNoodle();
    void setupMomos();
};
