// The kitchen of restaurant 26: steak from the grill with cheese and dip, tacos filling from the pans with onion,
// pie from the oven with cream, pastry from the cold cabinet, and a jug that pours orange juice by itself.
#pragma once

#include "restaurants/kit/kitchen.h"

class T26_Steak : public Kitchen {
public:
    T26_Steak();

    using Kitchen::dustbinAction;
    // Burnt tacos filling is many pieces, and they all fly together: one throw.
    void dustbinAction(Station& slot, const std::vector<engine::Node*>& pieces) override;

private:
    void setupPlayArea() override;
    void setupPie();
    void setupSteak();
    void setupTacos();
    void setupPastry();
    void setupJuice();
};
