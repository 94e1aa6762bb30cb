// What the player has collected in this level for the events that are running, left of the pause button.
#pragma once

#include "engine/scene/node.h"

namespace engine {
class Label;
}

class EventCounters : public engine::Node {
public:
    EventCounters();

    void refresh();

private:
    engine::Label* addCounter(const std::string& picture, float x);

    // Null while that event is not running.
    engine::Label* tournament_ = nullptr;
    engine::Label* blossom_ = nullptr;
    engine::Label* market_ = nullptr;
};
