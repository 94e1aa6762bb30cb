// The kitchen of restaurant 46: pork cut, fried, rested and grilled for sour pork, served from the last empty plate
// back; a green forest cake of one to three sponges under cream and strawberries; a soup pot that fills its bowls by
// itself; and beaver tails baked in three ovens under marshmallow and banana.
#pragma once

#include "restaurants/kit/kitchen.h"

class T46_Beavertails : public Kitchen {
public:
    T46_Beavertails();

private:
    void setupPlayArea() override;
    void setupPork();
    void setupGreenCake();
    void setupSoup();
    void setupBeavertails();
};
