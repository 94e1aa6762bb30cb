// The display over a world map or the build-up screen: the wallet bar, the buttons along the edges, the way into a
// level, and the owner of the meta game's popups and of the map's tutorials. Its parts are in meta/display and
// meta/tutorial. While it is locked, the map under it takes no taps either.
//
//     if (auto* display = KQUI_TopPanel::find()) display->OpenPopup(kPopupHeartShop);
#pragma once

#include <string>

#include "widgets/hint_owner.h"
#include "widgets/map_display.h"
#include "widgets/tags.h"
#include "widgets/wallet_panel.h"

class AllEventListPopup;
class FeatureButtons;
class MapTutorial;
class MiniGameButton;
class WalletBar;

class KQUI_TopPanel : public MapDisplay, public HintOwner, public WalletDisplay {
public:
    // The running scene's; null in a kitchen and on the title screen.
    static KQUI_TopPanel* find();

    bool isBusy() const { return isLocked(); }

    // Popups. The one that is asked for takes the place of those opened before; popup_routes.cpp lists them.
    void OpenPopup(int id, int value = 0, const std::string& text = {}) override;
    // The offer of a restaurant's pack, or the notice that a download runs.
    void offerPack(int truck);
    // Opens what is due on entering a map: a prompt, a reward or the next level.
    void autoOpenPopup();

    // Levels. The caller of OpenTruck has chosen WhichLevel and WhichSubLevel.
    void OpenTruck(int truck);
    void Findlevel() override;

    // Tutorials. A popup calls reportHintTap, which ends here; see tutorial/hint_identities.h.
    void HintCallback(int identity) override;
    void nextHintStep();

    // Opens the mini game's window, unless it is open.
    void UnlockTruckTimeActivateMiniGamme();

    // Lifts the lollipop button above the lollipop popup, and puts it back.
    void SetCandyZOrderGlobal() override;
    void SetCandyZOrderLocal() override;

    // The build-up screen shows stars for keys and fewer buttons, and hides the rest while its kitchen runs.
    void HideItemForBUEvent();
    void HideItemForBUUpgade();
    void ShowItemForBUUpgade();

    const engine::Node* coinCounter() const override;
    const engine::Node* diamondCounter() const override;

protected:
    void init() override;

private:
    void poll();

    WalletBar* topBar_ = nullptr;
    FeatureButtons* features_ = nullptr;
    engine::Node* mapOnly_ = nullptr;  // What the build-up screen does without.
    MiniGameButton* miniGameButton_ = nullptr;
    AllEventListPopup* events_ = nullptr;
    MapTutorial* tutorial_ = nullptr;
};
