// The kitchen of restaurant 40: a soup of meat, cucumber, corn and stock cooked in one big pot and ladled into bowls,
// steak from the pans with eggplant from the griller, dip or onion, toasted sandwiches with cabbage or tomato, and
// cherry juice that a jug pours into each glass on a timer of its own.
#pragma once

#include "restaurants/kit/kitchen.h"

class T40_GrilledSteak : public Kitchen {
public:
    T40_GrilledSteak();

private:
    void setupPlayArea() override;
    void setupSoup();
    void setupSteak();
    void setupSandwich();
    void setupCherryJuice();
};
