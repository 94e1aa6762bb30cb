// The kitchen of restaurant 41: noodles from a boiler that serves while they are fresh, topped with barbecue or
// vegetables from two grills; meat or fish from an oven that fills both storages at once, with rice and chips; and
// three fruit juices pressed together from a basket that a deer refills when the bell rings.
#pragma once

#include "restaurants/kit/kitchen.h"

class T41_BbqNoodle : public Kitchen {
public:
    T41_BbqNoodle();

private:
    void setupPlayArea() override;
    void setupNoodles();
    void setupCombos();
    void setupRice(StationGroup& plate, const Layers& bases);
    void setupJuices();
    std::vector<Slot> juiceRack();
};
