// The kitchen of restaurant 45: shrimp fried in up to three fryers and plated under ketchup or avocado dip, onion
// rings and peas; fish, pizza bowls and chicken baked each in an oven of its own, which fills the shelf above it with
// three portions for one platter of potato, dip and asparagus; three mixers that make a float each for its glass; and
// a toaster whose toast goes into a little oven that fills every sandwich board.
#pragma once

#include "restaurants/kit/kitchen.h"

class T45_Shrimp : public Kitchen {
public:
    T45_Shrimp();

private:
    void setupPlayArea() override;
    void setupShrimp();
    void setupBaked();
    void setupFloats();
    void setupSandwich();
};
