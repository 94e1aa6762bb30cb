// What a map opens by itself when the player enters it: at most one thing, the first that is due.
#include "events/mini_game/mini_game_progress.h"
#include "meta/map_state.h"
#include "meta/top_panel.h"
#include "online/demo_class.h"
#include "state/progress.h"
#include "state/registry.h"
#include "state/stored.h"
#include "state/timers.h"

using namespace engine;

namespace {

constexpr int kShiftsPerMysteryBox = 15;
constexpr int kShiftsPerRatePrompt = 8;
constexpr const char* kKeyWheelAgain = "SpinWheelOpenSecondTime";

// Starts the count anew when it is due. None is in the first restaurant.
bool takeDueCount(const char* key, int due) {
    if (store().getInt(key) < due || getTruckStatus(TruckSequence[1]) != kTruckOpen) return false;
    saveInt(key, 0);
    return true;
}

bool hasLevelToPlay() {
    if (StationBreak + 1 == runningLocalLevel() || WhichSubLevel > kShiftsPerLevel) return false;
    if (getTruckStatus(RunningTruck) != kTruckOpen || !findRestaurant(RunningTruck)) return false;
    for (int level = 1; level <= getTruckLevels(RunningTruck); ++level) {
        if (getLevelKeyAnim(RunningTruck, level) != kKeyCollected) return true;
    }
    return false;
}

}  // namespace

void KQUI_TopPanel::autoOpenPopup() {
    if (isHintAvailable) return;
    const auto queue = [this](int id) {
        lockFor(0.3f);
        lockThen(0.1f, [this, id] { OpenPopup(id); });
    };

    if (!demoClass::isNewVersionOfAppInstalled() && firstTime("CheckIsNewVersionOfAppInstalled")) {
        OpenPopup(kPopupUpdateApp);
    } else if (takeFlag("WelComeScreenOpen")) {
        queue(kPopupWelcomeReward);
    } else if (store().getBool(kKeyWheelAgain)) {
        // The wheel clears the flag when it closes.
        if (timerSecondsLeft(kTimerSpinWheel) > 0) return saveBool(kKeyWheelAgain, false);
        queue(kPopupSpinWheel);
    } else if (takeFlag("AutoOpenMiniGame")) {
        setMiniGameHintRunning(false);
        queue(kPopupMiniGame);
    } else if (takeDueCount("PlayedLevelForMystery", kShiftsPerMysteryBox)) {
        OpenPopup(kPopupMysteryBox);
    } else if (!store().getBool("DontAskAgainRateus") && takeDueCount("PlayedLevel", kShiftsPerRatePrompt)) {
        OpenPopup(kPopupRateUs);
    } else if (hasLevelToPlay()) {
        OpenTruck(RunningTruck);
    }
}
