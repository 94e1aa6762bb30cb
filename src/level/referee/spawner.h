// Lets customers in at the shift's pace and hands them the orders of the script, which repeats when it runs out.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "level/referee/event_tokens.h"

class LevelLimit;
class Seats;

class Spawner : public engine::Node {
public:
    // `onDoor` hears whether a customer who was ready found the restaurant still open.
    Spawner(Seats& seats, const LevelLimit& limit, std::function<void(bool open)> onDoor);

    // Starts the pace, also anew after a tutorial.
    void start();
    // Whoever is ready has to wait for the next beat.
    void skipReadyCustomer() { isCustReady_ = false; }
    // Seats the next customer at once, without the walk.
    void callGenerateCustDirect(int slot);

private:
    float firstDelay() const;
    void callGenerateCust();
    void seat(int slot, float walkSeconds, bool withToken);

    Seats& seats_;
    const LevelLimit& limit_;
    std::function<void(bool)> onDoor_;
    EventTokens tokens_;
    int orderCursor_ = 0;
    int spawnedCount_ = 0;
    bool isCustReady_ = false;
};
