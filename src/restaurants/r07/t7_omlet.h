// The kitchen of restaurant 7: omelettes and sausages with two toppings each, a soup pot that keeps the bowls full,
// and a mixer that makes juice on a tap.
#pragma once

#include "restaurants/kit/kitchen.h"

class T7_Omlet : public Kitchen {
public:
    T7_Omlet();

private:
    void setupPlayArea() override;
    void setUpJuice();
    void setUpOmlet();
    void setUpSausage();
    void setUpSoup();
};
