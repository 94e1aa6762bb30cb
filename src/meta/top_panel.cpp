/*
 * Runs the display over a map: it builds the wallet bar, the feature buttons and the parts only a
 * map needs, then polls four times a second for a sync notice and finished downloads. OpenPopup
 * clears earlier popups before it routes the new one. OpenTruck checks that the restaurant is
 * built and its pack is there before it opens the level start popup. Hints reported by popups pass
 * through HintCallback to the tutorial, which is a child of this display.
 */
#include "meta/top_panel.h"

#include <utility>

#include "engine/scene/director.h"
#include "events/event_list.h"
#include "level/screens/level_start.h"
#include "level/screens/second_chance.h"
#include "meta/display/button_parts.h"
#include "meta/display/feature_buttons.h"
#include "meta/display/heart_meter.h"
#include "meta/display/mini_game_button.h"
#include "meta/display/team_buttons.h"
#include "meta/display/wallet_bar.h"
#include "meta/popup_routes.h"
#include "meta/tutorial/map_tutorial.h"
#include "meta/world_map_screen.h"
#include "online/account.h"
#include "online/data_save.h"
#include "online/download_state.h"
#include "online/popups/sync_progress.h"
#include "state/packs.h"
#include "state/progress.h"
#include "state/stored.h"
#include "widgets/navigation.h"

using namespace engine;

namespace {

constexpr const char* kKeyBuildUpVisited = "isBUEventFirstRedirect";
constexpr int kZLevelStart = 1000;
constexpr const char* kNameLevelStart = "LevelStart";

// What the last level may have left behind.
void resetPerVisitState() {
    setSignInRunning(false);
    clearSecondChanceWatchAd();
    saveInt("SecondChanceVideoCompleteCounter", 0);
    setComboMultiper(1);
    setTipsMultiper(1);
    setUpgradeMultiper(1);
}

}  // namespace

// The cast gives null both when there is no display and when it is of another kind, so callers
// have to test the result.
KQUI_TopPanel* KQUI_TopPanel::find() {
    return dynamic_cast<KQUI_TopPanel*>(MapDisplay::find());
}

void KQUI_TopPanel::init() {
    setName(kNameMapDisplay);
    resetPerVisitState();

    topBar_ = content()->add<WalletBar>();
    onTap(topBar_->hearts(), [this] { OpenPopup(kPopupHeartShop); },
          {.hold = 1, .identity = kHintNever, .when = [this] { return topBar_->hearts()->offersHearts(); }});
    features_ = content()->add<FeatureButtons>(*this);

    mapOnly_ = content()->add<Layer>();
    mapOnly_->add<TeamButtons>(*this);
    miniGameButton_ = onTap(
        mapOnly_->add<MiniGameButton>(), [this] { OpenPopup(kPopupMiniGame); }, displayTap());
    miniGameButton_->setPosition(190 - WidthAdjust, 54.61f);
    miniGameButton_->setScale(0.9f);
    events_ = mapOnly_->add<AllEventListPopup>();

    tutorial_ = addChild(make<MapTutorial>(), MapTutorial::kZ);
    lockFor(1);
    // The check for hints waits until just after init. A display that is not under a
    // WorldMapScreen starts no tutorial here.
    lockThen(0.1f, [this] {
        if (ancestor<WorldMapScreen>()) tutorial_->CheckForhint();
    });

    onVideoReward("WatchAdDiamond1", [this] { lockThen(0.1f, [this] { OpenPopup(kPopupDiamondReward); }); });
    schedule("poll", 0.25f, [this] { poll(); });
}

void KQUI_TopPanel::poll() {
    if (isSignIn && takeDataSyncFirstTime()) SyncProgress::addTo(this);
    if (store().getBool(getDownloadFileName(kEventTruck)) && !store().getBool(kKeyBuildUpVisited)) {
        // Saved at once, because the next poll comes after 0.25 seconds and the redirect only
        // after 0.6; otherwise it would be set off again. In the event truck the visit is recorded
        // without a redirect.
        saveBool(kKeyBuildUpVisited, true);
        if (!isEventTruck()) lockThen(0.6f, [this] { events_->RedirectToBuildUpEvent(); });
    }
    if (!isEventTruck() && store().getBool(getDownloadFileName(RunningTruck))) {
        firstTime(format("IsKQ2Truck%dDownloaded", RunningTruck));
    }
}

// Clears by tag, from kPopupLollipop to kPopupMarketPlay, sparing the worlds popup and the hint. A
// popup whose tag lies outside that range would stay open under the next one.
void KQUI_TopPanel::OpenPopup(int id, int value, const std::string& text) {
    for (int tag = kPopupLollipop; tag <= kPopupMarketPlay; ++tag) {
        if (tag != kPopupWorlds && tag != kTagHint) removeChild(tag);
    }
    // The popup over which the lollipop button may have been lifted is gone by now, so the button
    // goes back down before the next popup opens.
    SetCandyZOrderLocal();
    routePopup({*this, id, value, text});
}

void KQUI_TopPanel::offerPack(int truck) {
    // Both popups get the truck counted from zero: truck 1 is passed as 0.
    OpenPopup(isDownloadStart ? kPopupDownloadRunning : kPopupDownloadAsk, truck - 1);
}

void KQUI_TopPanel::OpenTruck(int truck) {
    // The child's name guards against a second level start popup, as when a hint and a tap ask for
    // one in quick succession.
    if (child(kNameLevelStart) || !ensureRestaurantIsBuilt(truck, this)) return;
    // Only trucks below kEventTruck are checked for a pack here; from kEventTruck on, the code
    // goes straight to loading.
    if (truck < kEventTruck && !isTruckDownloaded(truck)) return offerPack(truck);

    selectRunningTruck(truck);
    if (loadTruckResource(truck)) {
        // When signed in, a truck with no local mark has its data asked for before the popup
        // opens.
        if (isSignIn && !store().getBool(DataSave::getTruckDocName(truck))) DataSave::getTruckData(truck);
        openPopup<LevelStart>(this, kZLevelStart)->setName(kNameLevelStart);
    }
    DataSave::SaveTruckData(truck);
}

void KQUI_TopPanel::Findlevel() {
    if (auto* map = ancestor<WorldMapScreen>()) map->FindLatestLevel();
}

void KQUI_TopPanel::HintCallback(int /*identity*/) {
    // leadsIntoLevel looks at the running step, so it is asked before nextHintStep moves on.
    // Opening the truck first also puts the level start popup in place for the next step to point
    // into. With WhichSubLevel past kShiftsPerLevel no truck is opened, but the tutorial still
    // advances.
    if (tutorial_->leadsIntoLevel() && WhichSubLevel <= kShiftsPerLevel) OpenTruck(RunningTruck);
    nextHintStep();
}

void KQUI_TopPanel::nextHintStep() {
    tutorial_->nextHintStep();
}

void KQUI_TopPanel::UnlockTruckTimeActivateMiniGamme() {
    if (!miniGameButton_->isActive()) miniGameButton_->ActiveMinigame();
}

void KQUI_TopPanel::SetCandyZOrderGlobal() {
    features_->setLollipopGlobalZ(1);
}

void KQUI_TopPanel::SetCandyZOrderLocal() {
    features_->setLollipopGlobalZ(0);
}

void KQUI_TopPanel::HideItemForBUEvent() {
    // The team buttons, the mini game button and the event list all hang from this layer, so
    // parking it takes them away together. The feature buttons are shared and are only rearranged.
    mapOnly_->setPosition(kParked);
    features_->arrangeForBuildUp();
    topBar_->showStarsForKeys();
}

void KQUI_TopPanel::HideItemForBUUpgade() {
    features_->setVisible(false);
    topBar_->setWalletVisible(false);
}

void KQUI_TopPanel::ShowItemForBUUpgade() {
    features_->setVisible(true);
    topBar_->setWalletVisible(true);
}

const Node* KQUI_TopPanel::coinCounter() const {
    return topBar_->coins();
}

const Node* KQUI_TopPanel::diamondCounter() const {
    return topBar_->diamonds();
}
