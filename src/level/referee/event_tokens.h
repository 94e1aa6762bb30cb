// While an event runs, some customers bring something for it, which the player gets by completing their order.
#pragma once

#include <vector>

struct EventToken {
    bool flower = false;
    int marketItem = 0;  // 1 to 5; 0 for none.
};

class EventTokens {
public:
    // Picks this level's flower customers from the order script and clears the market's counters.
    EventTokens();

    // What the customer with that order of the script brings.
    EventToken deal(int orderIndex);

private:
    std::vector<int> flowerOrders_;
    int flowersDealt_ = 0;
};
