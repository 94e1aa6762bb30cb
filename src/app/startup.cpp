/*
 * Prepares the stored state and the shared resources before the title screen appears.
 * InitDefaultConfiguration is the way in: it runs LoadCommonPlists, which a flag in memory limits
 * to once until the flag is cleared, and then loads the language and sheets and starts the clock
 * reading on each call. Within the guarded part, steps behind firstTime keys are for new players
 * or single corrections, and the others are repeated at each set-up.
 */
#include "app/startup.h"

#include "engine/core/clock.h"
#include "engine/scene/director.h"
#include "events/event_registry.h"
#include "events/tournament/tournament.h"
#include "online/data_save.h"
#include "shop/daily/day_change.h"
#include "state/language.h"
#include "state/migration.h"
#include "state/packs.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "widgets/reward_effects.h"

using namespace engine;

namespace {

// Other code sees this through the const reference LoadDefaultPlistOnce and can change it just by
// calling the functions of this module.
bool storedStateSetUp = false;

constexpr int kMigration = 3;
// The game clock's line keeps up with the wall clock only where something reads it, and many screens show no
// countdown. Read once a second on every screen, it stores a wall clock set back in play before a kill could leave the
// next start to count from the older line again.
constexpr const char* kClockReadingTimer = "gameClockReading";
constexpr float kClockReadingSeconds = 1;

// Cleared at every start.
constexpr const char* kPerRunKeys[] = {
    "AutoOpenMiniGame",     "PlayedLevelForMystery", "PlayedLevel",
    "AutoVideoDiamondOnce", "AutoVideoCoinOnce",     "isLevelFail",
    "IsAdLoadReqFirstTime", "IsLeaderBoardResLoad",  "CheckIsNewVersionOfAppInstalled",
    "IsAllEventResLoad",    "IsGamePauseonAds",      "SecondChanceVideoCompleteCounter",
};

void welcomeNewPlayer() {
    fillStartingWallet();
    SetMultilanguage(0);
    SaveTimeCommon(kTimerHeartRefill);
    stampToday("ChangeDailyReward");
    stampToday("PrevDaySaveDailyReward");
    saveInt("CurrentAccessDay", 0);
    saveBool("ActiveDailyChallenge", true);
    saveInt("VarDecrease2Hours_Lollipop", 0);
}

// The key is asked once for the whole list, before any slot is looked at. A slot whose timer is
// not running is left alone, so this starts no countdown that was not there.
void restartRunningTimersOnce(const char* doneKey, std::initializer_list<int> slots) {
    if (!firstTime(doneKey)) return;
    for (const int slot : slots) {
        if (getTimerStatus(slot)) SaveTimeCommon(slot);
    }
}

void resetPerRunKeys() {
    for (const char* key : kPerRunKeys) saveBool(key, false);
    // These need a value other than false, so they cannot join the list above.
    saveBool("Ad_Gravity_Bottom", true);
    store().setFloat("AdScaleRatio", 1);
    saveInt("UserCountryTier", 2);
    saveInt("InterstialDisplayTime", 900);
    DataSave::forgetReadDocuments();
}

void prepareRestaurant(int truck) {
    setTruckLevels(truck, shippedLevelCount(truck));
    setReachLevel(truck, 1);
    saveBool(format("TruckItemUnlock_%d_InitOnce", truck), false);
}

// In unlock order, so that one restaurant that opens can open the next.
void openEarnedRestaurants() {
    // An open restaurant stays open whatever the keys say. A locked one opens when the count
    // reaches its price: with 50 required, 50 keys open it and 49 do not.
    for (const int truck : TruckSequence) {
        const bool open =
            getTruckStatus(truck) == kTruckOpen || getAllCollectedKeys() >= getRequiredKeyToUnlockTruck(truck);
        setTruckStatus(truck, open ? kTruckOpen : kTruckLocked);
        if (!store().getBool(getDownloadFileName(truck))) saveBool(format("IsKQ2Truck%dDownloaded", truck), false);
    }
}

void LoadCommonPlists() {
    if (LoadDefaultPlistOnce) return;
    storedStateSetUp = true;

    // Comes before the timer steps, as it stamps the heart refill that the next one looks at.
    if (firstTime("isFirstStart")) welcomeNewPlayer();
    restartRunningTimersOnce("isFirstNewYear",
                             {kTimerUnlimitedHearts, kTimerHeartRefill, kTimerSpinWheel, kTimerFreeLollipop});
    restartRunningTimersOnce("TimeIssue1", {kTimerSignatureDish});
    resetPerRunKeys();

    // Every restaurant gets its level count before any is opened below. The event restaurant is
    // prepared by its own call and is not among those that this function opens by keys.
    for (const int truck : TruckSequence) prepareRestaurant(truck);
    prepareRestaurant(kEventTruck);
    openEarnedRestaurants();
    checkOldFlowUserData(kMigration);
    setEventActive(kEventLevel, true);
    CreateNewDailyChallange();
}

}  // namespace

// A reference and not a copy, so it follows each change of the flag.
const bool& LoadDefaultPlistOnce = storedStateSetUp;

void clearLoadDefaultPlistOnce() {
    storedStateSetUp = false;
}

void forgetEarlierRun() {
    clearLoadDefaultPlistOnce();
    forgetGameSheets();
    forgetUnshownCredits();
}

void readGameClockOnEveryScreen() {
    // The value is not used: the reading itself is what brings the stored clock up to date, ahead
    // of the day and month checks.
    gameClock();
    renewNewDayInPlay();
    startMonthsTournamentInPlay();
}

void InitDefaultConfiguration() {
    // Outside the guarded set-up, so these marks are cleared even when LoadCommonPlists returns at
    // once.
    for (const int truck : TruckSequence) saveBool(format("ResLoaded_%d", truck), false);
    saveBool(format("ResLoaded_%d", kEventTruck), false);
    LoadCommonPlists();
    loadLanguage();
    for (int sheet = 1; sheet <= 3; ++sheet) addGameSheet(format("Common_UI-%d.plist", sheet));
    // Scheduled on the director's background and not on a scene, so that replacing the splash does
    // not end it.
    director().background().schedule(kClockReadingTimer, kClockReadingSeconds, readGameClockOnEveryScreen);
    store().beforeClosing(storeGameClock);
}
