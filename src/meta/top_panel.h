// The display over a world map: wallet, hearts, keys, the side buttons and the router of the meta game's popups.
#pragma once

#include "engine/scene/node.h"

// PENDING(meta): the whole display; these are the members that the world map calls.
class KQUI_TopPanel : public engine::Layer {
public:
    // While an opening is queued, the map takes no taps.
    bool isBusy() const { return false; }
    void autoOpenPopup() {}
    void OpenTruck(int /*truck*/) {}
    void HintCallback(int /*identity*/) {}
    void UnlockTruckTimeActivateMiniGamme() {}
};
