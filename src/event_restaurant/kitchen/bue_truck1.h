// The kitchen of the event restaurant: a grill for burgers, cold tubs for milk shakes with a chocolate melter, moulds
// for candy, and a drink pot that runs by itself. It is a layer of the build-up screen, whose resort is its backdrop.
#pragma once

#include "restaurants/kit/kitchen.h"

class BUE_Truck1 : public Kitchen {
public:
    BUE_Truck1();

private:
    void setupPlayArea() override;
    void setUpDrink();
    void setUpBurger();
    void setUpMilkShake();
    void setUpChocolate(StationGroup& glasses);
    void setUpCandy();
};
