// The kitchen of restaurant 20: rice cutlets built on the plate, a tikki first, then boiled rice, then spinach and dip
// in either order; paneer and chicken kebabs that share the griller's sticks; a mixer that pours raspberry mocktails
// by itself; and a waffle oven that bakes for every empty plate.
#pragma once

#include "restaurants/kit/kitchen.h"

class T20_CutletRice : public Kitchen {
public:
    T20_CutletRice();

private:
    void setupPlayArea() override;
    void setupMocktail();
    void setupWaffle();
    void setupKebab();
    void setupRiceCutlet();
};
