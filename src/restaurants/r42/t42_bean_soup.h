// The kitchen of restaurant 42: bean soup cooked in two stages in three pots, beans first and sausage after, under
// cheese, couve and lemon; meat from one grill under cabbage, sauce and tomato; cheese buns pressed, baked and plated;
// and a jug that pours cherry juice by itself.
#pragma once

#include "restaurants/kit/kitchen.h"

class T42_BeanSoup : public Kitchen {
public:
    T42_BeanSoup();

private:
    void setupPlayArea() override;
    void setupSoup();
    void setupMeat();
    void setupBun();
    void setupJuice();
};
