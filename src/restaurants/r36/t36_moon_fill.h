// The kitchen of restaurant 36: moon fills that bake in three small ovens, each started by a tap on itself, and take
// strawberry sauce, kiwi and a chocolate rose; mocktails that a jug pours by itself; nachos from one pan that fills
// every plate, with cheese, tomato sauce and olives; and chocolate bowls from an oven that fills every bowl, with
// cream, strawberries and blueberries.
#pragma once

#include "restaurants/kit/kitchen.h"

class T36_MoonFill : public Kitchen {
public:
    T36_MoonFill();

private:
    void setupPlayArea() override;
    void setupMocktail();
    void setupNachos();
    void setupMoonFill();
    void setupChoco();
};
