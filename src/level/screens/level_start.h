// The gate of every level. For RunningTruck, WhichLevel and WhichSubLevel it shows the shifts, the goals and the
// boosters to take along; Play needs a heart but spends none. On early levels it also teaches kitchen upgrades.
//
// The world map's display adds it to itself at z 1000.
#pragma once

#include <vector>

#include "widgets/hint_identities.h"
#include "widgets/hint_owner.h"
#include "widgets/popup.h"

class BoosterSlot;
class VideoOffer;
class Walkthrough;

class LevelStart : public Popup, public HintOwner {
public:
    // From the kitchen upgrade popup: a hinted node was used; the popup has closed.
    void HintCallback(int identity) override;
    void upgradeCloseCallBack();

protected:
    void init() override;
    bool interceptTap(engine::Vec2 world) override;

private:
    using Parts = std::vector<engine::Node*>;

    // Building
    void KQCreatePopup();
    Parts addGoals();
    Parts addBoosters();
    void addUpgradeButton();
    void setBoosterRecom();
    void KQPopupEnter();

    // Taps
    void tapBooster(BoosterSlot* slot);
    void selectBooster(BoosterSlot* slot);
    void openUpgrades();
    void play();
    void RedirectView();

    // Offers
    void EnterAdPlay();
    void adviseAfterFailure();

    // Hints, in level_start_hints.cpp
    void CheckForhint();
    int dueHint();
    void nextHintStep();
    void showUpgradeStep(int step);

    std::vector<Step> entrance_;
    std::vector<BoosterSlot*> slots_;
    BoosterSlot* recommended_ = nullptr;
    engine::Node* upgrade_ = nullptr;
    engine::Node* upgradeBubble_ = nullptr;
    VideoOffer* videoOffer_ = nullptr;
    bool offerJustStarted_ = false;

    Walkthrough* overlay_ = nullptr;
    int hint_ = 0;
    int hintStep_ = 0;
    bool wantsUpgradePointer_ = false;
};
