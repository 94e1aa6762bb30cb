// The kitchen of restaurant 1: donuts are fried, glazed and topped, and a mixer keeps the glasses full.
// Being the first, it is gentle: nothing burns in the early levels, and the first burnt donut is explained.
#pragma once

#include "restaurants/kit/kitchen.h"

class T1_Donut : public Kitchen {
public:
    T1_Donut();

    bool canBurn() const override;
    void reportBurnt(Station& pan) override;
    using Kitchen::dustbinAction;
    void dustbinAction(Station& slot, const std::vector<engine::Node*>& pieces) override;

private:
    void setupPlayArea() override;
    void setupDonut();
    void setupJuice();
    void startAction(Station& station) override;
};
