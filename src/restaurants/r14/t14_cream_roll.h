// The kitchen of restaurant 14: sweet rolls grilled and topped with chocolate from a bowl that melts it into three
// cups, and with cream; potato spirals fried and dipped; a punch machine that fills the glasses by itself; a soup pot.
#pragma once

#include "restaurants/kit/kitchen.h"

class T14_CreamRoll : public Kitchen {
public:
    T14_CreamRoll();

private:
    void setupPlayArea() override;
    void setupJuice();
    void setupSpiral();
    void setupCreamRoll();
    void setupSoup();
};
