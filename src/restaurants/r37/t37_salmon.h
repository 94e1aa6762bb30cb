// The kitchen of restaurant 37: toast from three toasters, spread with chocolate that a pot melts into bowls and
// topped with banana and kiwi; salmon from three pans, with pineapple that a cutter slices, green chutney and cheese;
// cherry juice that a jug pours into every free glass; and ice cream that the freezer scoops onto every free plate.
#pragma once

#include "restaurants/kit/kitchen.h"

class T37_Salmon : public Kitchen {
public:
    T37_Salmon();

private:
    void setupPlayArea() override;
    void setupIceCream();
    void setupJuice();
    void setupSalmon();
    void setupPineapple(StationGroup& plates, const Layers& salmon);
    void setupBread();
    void setupChocolate(StationGroup& plates, const Layers& toast);
};
