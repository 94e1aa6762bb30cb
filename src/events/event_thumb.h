// One event in the list: its icon, its countdown, and the glow and the mark that tell of a reward. It keeps itself
// current.
#pragma once

#include "engine/ui/button.h"
#include "events/event_registry.h"
#include "widgets/sprites.h"

class EventThumb : public engine::Button, public Identified {
public:
    explicit EventThumb(EventKind kind);

    // The first thumb glows even when its event has no countdown.
    void keepGlowing();
    void addSeparator();

private:
    void addCountdown();
    void addRank();
    void refresh();

    EventKind kind_;
    MSSprite* glow_;
    MSSprite* mark_;
    bool alwaysGlows_ = false;
};
