// The strip of event thumbs at the left edge of the map's display. Building it arms the events, and while it exists it
// ends those whose time is up and lists anew those that come or go, as building it again would.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "events/event_registry.h"
#include "widgets/tap_layer.h"

namespace engine {
class ScrollView;
}

// Registers the pictures of the events' screens, once in a run.
void loadEventSheets();

// An event's screen left open past the event's end gives way, once nothing on it is under way (nothing locked, no
// popup over it, and `atRest` if given), to what the event's thumb then shows, as opening the screen again would. One
// opened while the thumb refuses it stays.
void giveWayAtEventEnd(TapLayer& screen, EventKind kind, std::function<bool()> atRest = {});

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
