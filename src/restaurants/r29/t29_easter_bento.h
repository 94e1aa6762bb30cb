// The kitchen of restaurant 29: fish from the griller onto bento plates with cabbage, egg and rice; coffee that the jug
// pours by itself; bundt cakes from three ovens that show only while they bake, with cream or chocolate; and omelette
// toast from a toaster that fills every plate, with green sauce and a half-fried egg.
#pragma once

#include "restaurants/kit/kitchen.h"

class T29_EasterBento : public Kitchen {
public:
    T29_EasterBento();

private:
    void setupPlayArea() override;
    void setupCoffee();
    void setupToast();
    void setupBento();
    void setupBundtCake();
};
