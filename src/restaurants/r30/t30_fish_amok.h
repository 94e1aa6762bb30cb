// The kitchen of restaurant 30: fish amok from a stove of three clay pots, with fish from a grill of its own, rice and
// red sauce; grilled salmon from one grill with broccoli and brown sauce; crescent rolls from an oven that bakes for
// every free plate, with strawberry cream and coffee; and a frozen blue drink that a pot stirs by itself.
#pragma once

#include "restaurants/kit/kitchen.h"

class T30_FishAmok : public Kitchen {
public:
    T30_FishAmok();

private:
    void setupPlayArea() override;
    void setupDrink();
    void setupCrescentRoll();
    void setupSalmon();
    void setupAmok();
};
