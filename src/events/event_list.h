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

// A popup stands over the screen, or over a part of it that lies beside its other parts (the tournament's ladder of
// leagues).
bool hasPopupOver(const engine::Node& screen);

// An event's screen left open past the event's end gives way, once nothing on it is under way (nothing locked, no
// popup over it, and `atRest` if given), to what the event's thumb then shows, as opening the screen again would. One
// opened while the thumb refuses it stays. Where `shown` names the screen's own popup, another that the thumb then
// leads to takes its place too; the thumb is asked once the countdown is over, and no more once it leads here, and a
// screen opened after the countdown was over stays.
void giveWayAtEventEnd(TapLayer& screen, EventKind kind, std::function<bool()> atRest = {}, int shown = 0);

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
