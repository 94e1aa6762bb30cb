// The strip of event thumbs at the left edge of the map's display. Building it arms the events, and while it exists it
// ends those whose time is up and lists anew those that come or go, as building it again would.
#pragma once

#include "engine/scene/node.h"
#include "events/event_registry.h"

namespace engine {
class ScrollView;
}

// Registers the pictures of the events' screens, once in a run.
void loadEventSheets();

class AllEventListPopup : public engine::Layer {
public:
    void RedirectToBuildUpEvent();

protected:
    void init() override;

private:
    void createPopup(const std::vector<EventKind>& kinds);
    void EventThumbPressed(EventKind kind);
    void follow(EventEntrance entrance);
    void MEventItemCollectEffect();
    void checkEvents();

    std::vector<EventKind> kinds_;
    engine::Node* panel_ = nullptr;
    engine::ScrollView* scroll_ = nullptr;
};
