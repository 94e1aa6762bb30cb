// The chest that holds back the rest of a map, under a board that counts the keys.
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace engine {
class Label;
}

class KeyBox : public engine::Node {
public:
    // It covers a thumbnail of that size.
    KeyBox(engine::Size thumb, int keysNeeded);

    bool isHit(engine::Vec2 world) const;
    // The chest's lower left corner, from which a flying key finds its way in.
    engine::Vec2 chestCornerInWorld() const;

    // The board leaves out a key that is still on its way.
    void awaitKey();
    void receiveKey();
    // Bounces if the keys are just complete, and says whether they are.
    bool bounceWhenComplete();
    void open(std::function<void()> onOpened);

private:
    void showCount(int keys);

    int keysNeeded_;
    engine::Node* cushion_;
    engine::Node* chest_;
    engine::Node* board_;
    engine::Label* count_;
};
