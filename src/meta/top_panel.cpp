#include "meta/top_panel.h"

#include "engine/scene/director.h"
#include "foundation/level_state.h"
#include "foundation/packs.h"
#include "foundation/popup.h"
#include "level/screens/level_start.h"
#include "meta/popup_routes.h"

using namespace engine;

KQUI_TopPanel* KQUI_TopPanel::find() {
    const Node* screen = director().mainLayer();
    return screen ? screen->child<KQUI_TopPanel>(kNameMapDisplay) : nullptr;
}

void KQUI_TopPanel::init() {
    setName(kNameMapDisplay);
}

void KQUI_TopPanel::OpenPopup(int id, int value, const std::string& text) {
    for (int tag = kPopupLollipop; tag <= kPopupMarketPlay; ++tag) {
        if (tag != kPopupWorlds && tag != kTagHint) removeChild(tag);
    }
    routePopup({*this, id, value, text});
}

void KQUI_TopPanel::OpenTruck(int truck) {
    RunningTruck = truck;
    if (loadTruckResource(truck)) openPopup<LevelStart>(this, 1000);
}

// PENDING(meta): the bodies of the rest.
void KQUI_TopPanel::autoOpenPopup() {}
void KQUI_TopPanel::Findlevel() {}
void KQUI_TopPanel::HintCallback(int) {}
void KQUI_TopPanel::nextHintStep() {}
void KQUI_TopPanel::UnlockTruckTimeActivateMiniGamme() {}
void KQUI_TopPanel::SetCandyZOrderGlobal() {}
void KQUI_TopPanel::SetCandyZOrderLocal() {}
void KQUI_TopPanel::HideItemForBUEvent() {}
void KQUI_TopPanel::HideItemForBUUpgade() {}
void KQUI_TopPanel::ShowItemForBUUpgade() {}
const Node* KQUI_TopPanel::coinCounter() const {
    return this;
}
const Node* KQUI_TopPanel::diamondCounter() const {
    return this;
}
