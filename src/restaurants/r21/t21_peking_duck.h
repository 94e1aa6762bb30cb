// The kitchen of restaurant 21: a juicer that fills the glasses by itself, rice boilers whose rice takes cabbage and a
// cutlet on its plate, and frypans that fry a duck or a bun, either of which takes sauce and asparagus.
#pragma once

#include "restaurants/kit/kitchen.h"

class T21_PekingDuck : public Kitchen {
public:
    T21_PekingDuck();

private:
    void setupPlayArea() override;
    void setupJuice();
    void setupRice();
    void setupDuck();
};
