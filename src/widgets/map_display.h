// The display over a world map or the build-up screen, as the popups of the rooms below the meta game see it. The meta
// game's display (meta/top_panel.h) is the one there is.
//
//     if (auto* display = ancestor<MapDisplay>()) display->OpenPopup(kPopupHeartShop);
#pragma once

#include <string>

#include "widgets/tags.h"
#include "widgets/tap_layer.h"

class MapDisplay : public TapLayer {
public:
    MapDisplay() : TapLayer(false) {}
    // The running scene's; null in a kitchen and on the title screen.
    static MapDisplay* find();

    // The popup that is asked for takes the place of those opened before.
    virtual void OpenPopup(int id, int value = 0, const std::string& text = {}) = 0;
    // Opens the next level that waits to be played.
    virtual void Findlevel() = 0;
    // Lifts the lollipop button above the lollipop popup, and puts it back.
    virtual void SetCandyZOrderGlobal() = 0;
    virtual void SetCandyZOrderLocal() = 0;
};
