// The kitchen of restaurant 43: noodles boiled and then cooked with meat in three cookers, under sausage; eggs and
// tikkis fried in pans that fill their storages, built on one combo plate under lemon and either tomato or beans; a
// cake cut into every free pastry plate; and a pot that pours cherry juice by itself, garnished with orange.
#pragma once

#include "restaurants/kit/kitchen.h"

class T43_EggKabab : public Kitchen {
public:
    T43_EggKabab();

private:
    void setupPlayArea() override;
    void setupNoodle();
    void setupEgg();
    void setupEggPan(StationGroup& plate);
    void setupTikkiPan(StationGroup& plate, const Layers& egg);
    void setupPastry();
    void setupDrink();
};
