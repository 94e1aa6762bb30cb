// The kitchen of restaurant 34: zaatar rolls from an oven that stocks a storage, filled with khir from three pans and
// topped with pistachio and chocolate syrup; pakora from three fryers with tomato sauce and cabbage; Arabic tea that
// a pot pours into every free cup, with chocolate dates; and cupcakes from an oven that keeps its plates filled, with
// strawberry and sour cream.
#pragma once

#include "restaurants/kit/kitchen.h"

class T34_ZaatarRoll : public Kitchen {
public:
    T34_ZaatarRoll();

private:
    void setupPlayArea() override;
    void setupTea();
    void setupZaatarRoll();
    void setupRollOven(StationGroup& plates);
    void setupCupcake();
    void setupPakora();
};
