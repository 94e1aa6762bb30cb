// The kitchen of restaurant 17: three ovens that bake crescent rolls for plates with coffee, cream, kiwi or egg, a pan
// that fries sausages into a store as large as its upgrade level, a cookie oven that fills every bowl, and a mixer
// that fills the mojito glasses by itself.
#pragma once

#include "restaurants/kit/kitchen.h"

class T17_CresentRoll : public Kitchen {
public:
    T17_CresentRoll();

private:
    void setupPlayArea() override;
    void setupDrink();
    void setupCookie();
    void setupCrescentRoll();
    void setupSausage();
};
