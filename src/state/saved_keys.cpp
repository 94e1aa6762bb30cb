/*
 * Matches store keys against a fixed table of patterns and tells whether a value is written in the
 * listed way. A lookup picks the candidates by the key's first byte, and fits then compares the
 * whole key with each of them in table order, so the first entry that fits wins. misfitOf builds
 * on that lookup and turns a mismatch into a sentence. The code neither reads nor writes the
 * store. The table is constant and the index over it is made once, at the first lookup, so the
 * pointers handed out stay good for the whole run.
 */
#include "state/saved_keys.h"

#include <array>
#include <cctype>
#include <vector>

#include "engine/core/format.h"

namespace {

using enum SavedKind;
using enum SavedSince;

// One list for each value that an unsigned char can take, so that the first byte of any key, also
// one outside ASCII, is an index within the array.
constexpr int kByteValues = 256;

// By room, lowest first, and within a room by name. Names are spelt as profiles hold them, misspellings and all; the
// few that only playtest writes come last.
constexpr SavedKey kSavedKeys[] = {
    // state
    {"BoosterCount_%d", Count, "state", FirstRelease},
    {"BoosterCount_%dUnsettled", Count, "state", Later},
    {"BUEvent.zip", Flag, "state", FirstRelease},
    {"DailyChallange_%d_Count_", Count, "state", FirstRelease},
    {"DailyChallenge_%d", Count, "state", FirstRelease},
    {"FirstTimeComplet_%d", Flag, "state", FirstRelease},
    {"HCandyStorage", Count, "state", FirstRelease},
    {"HGameCoin", Count, "state", FirstRelease},
    {"HGameCoinUpdateNew1", Count, "state", FirstRelease},
    {"HGameDiamond", Count, "state", FirstRelease},
    {"HGameDiamondUpdateNew1", Count, "state", FirstRelease},
    {"HGameHearts", Count, "state", FirstRelease},
    {"HLanguageID", Count, "state", FirstRelease},
    {"HsetReachLevel_%d", Count, "state", FirstRelease},
    {"HsetTruckStatus_%d", Count, "state", FirstRelease},
    {"isDailyChallangeCollectFromDiamond", Flag, "state", FirstRelease},
    {"IsGamePauseonAds", Flag, "state", FirstRelease},
    {"IsLeaderBoardResLoad", Flag, "state", FirstRelease},
    {"IsOldFlowUserDataDone%d", Flag, "state", FirstRelease},
    {"isTimerShow_%d", Flag, "state", FirstRelease},
    {"Item_%d_%d_Unlock_At", Count, "state", FirstRelease},
    {"Item_%d_%d_Upgrade_At_%d", Count, "state", FirstRelease},
    {"ItemLevel_%d_%d", Count, "state", FirstRelease},
    {"N2KQ2Truck%d.zip", Flag, "state", FirstRelease},
    {"ResLoaded_%d", Flag, "state", FirstRelease},
    {"SaveTimerSavedHour%d", Count, "state", FirstRelease},
    {"SaveTimerSavedMin%d", Count, "state", FirstRelease},
    {"SaveTimerSavedMonth%d", Count, "state", FirstRelease},
    {"SaveTimerSavedMonthOfTheDay%d", Count, "state", FirstRelease},
    {"SaveTimerSavedSec%d", Count, "state", FirstRelease},
    {"SaveTimerSavedTimeStamp%d", Seconds, "state", FirstRelease},
    {"SaveTimerSavedYear%d", Count, "state", FirstRelease},
    {"SaveTimerSetBack%d", Seconds, "state", Retired},
    {"SetFirstTimeMusicVolume", Flag, "state", FirstRelease},
    {"Setting_effects", Real, "state", FirstRelease},
    {"Setting_music", Real, "state", FirstRelease},
    {"SyncTruckDataLoadDone_%d", Flag, "state", FirstRelease},
    {"T%dStartCoin", Count, "state", FirstRelease},
    {"T%dStartDiamond", Count, "state", FirstRelease},
    {"TimerClockCountedFor", Seconds, "state", Retired},
    {"TimerClockCountedLine", Seconds, "state", Retired},
    {"TimerClockEarlierFrom", Seconds, "state", Later},
    {"TimerClockEarlierLine", Seconds, "state", Later},
    {"TimerClockFurtherLine%d", Seconds, "state", Retired},
    {"TimerClockLastReading", Seconds, "state", Retired},
    {"TimerClockLine", Seconds, "state", Later},
    {"TimerClockSetBack", Seconds, "state", Retired},
    {"TimerGameClock", Seconds, "state", Later},
    {"Truck_%d_InitOnce", Flag, "state", FirstRelease},
    {"TruckDataLoadDone_%d_%d", Flag, "state", FirstRelease},
    {"TruckLevelKeyAnim_%d_%d", Count, "state", FirstRelease},
    {"TruckLevels_%d", Count, "state", FirstRelease},
    {"TruckSubLevels_%d_%d", Count, "state", FirstRelease},
    {"UserCountryTier", Count, "state", FirstRelease},
    // widgets
    {"HintForItems_%d_%d", Flag, "widgets", FirstRelease},
    // host
    {"HostAccountName", Text, "host", FirstRelease},
    {"HostSignedIn", Flag, "host", FirstRelease},
    // online
    {"AcceptHeart", Count, "online", FirstRelease},
    {"BoosterCount_%dCloudBase", Count, "online", Later},
    {"BoosterCount_%dCloudSent", Count, "online", Later},
    {"BoosterCount_%dCloudSentSpent", Count, "online", Later},
    {"ChatSeen_%s", Text, "online", Later},
    {"CreateTeam", Count, "online", FirstRelease},
    {"DeleteData", Count, "online", FirstRelease},
    {"GlobalData", Flag, "online", FirstRelease},
    {"HGameCloudBaseUser", Text, "online", Later},
    {"HGameCloudRevisionCloudBase", Count, "online", Later},
    {"HGameCloudRevisionCloudSent", Count, "online", Later},
    {"HGameCloudWriteCloudBase", Count, "online", Later},
    {"HGameCloudWriteCloudSent", Count, "online", Later},
    {"HGameCoinCloudBase", Count, "online", Later},
    {"HGameCoinCloudSent", Count, "online", Later},
    {"HGameCoinCloudSentSpent", Count, "online", Later},
    {"HGameDiamondCloudBase", Count, "online", Later},
    {"HGameDiamondCloudSent", Count, "online", Later},
    {"HGameDiamondCloudSentSpent", Count, "online", Later},
    {"isFileDownloadSuccess", Flag, "online", FirstRelease},
    {"isReadAllOnc", Flag, "online", FirstRelease},
    {"isUserLeave", Flag, "online", Later},
    {"JoinTeam", Count, "online", FirstRelease},
    {"JoinTeamC", Count, "online", FirstRelease},
    {"MapValueUpdate", Text, "online", FirstRelease},
    {"PaidEdit_%s", Text, "online", Later},
    {"RefusedPhotos", Text, "online", Later},
    {"RemoveMember", Count, "online", FirstRelease},
    {"RemoveMemberL", Count, "online", FirstRelease},
    {"SendMessage", Count, "online", FirstRelease},
    {"TempItem", Text, "online", FirstRelease},
    {"TruckDoc_%d", Flag, "online", FirstRelease},
    {"UpdateProfile", Count, "online", FirstRelease},
    {"UpdateTeam", Count, "online", FirstRelease},
    // events
    {"AutoOpenMiniGame", Flag, "events", FirstRelease},
    {"BPEventActivateTruck", Count, "events", FirstRelease},
    {"BPEventFlowerScore", Count, "events", FirstRelease},
    {"BPEventGiftBoxCollected", Count, "events", FirstRelease},
    {"BPEventStarted", Flag, "events", FirstRelease},
    {"BUE_setUpgradedObjectNo%d", Count, "events", FirstRelease},
    {"BUEEventActivateTruck", Count, "events", FirstRelease},
    {"BUEventTruck_%d_OBJ_%d", Count, "events", FirstRelease},
    {"BURewardAt_%d", Flag, "events", FirstRelease},
    {"DeliveryBox%dScore", Count, "events", FirstRelease},
    {"EventTruck_%d_Cap", Count, "events", FirstRelease},
    {"EventTruck_%d_Star", Count, "events", FirstRelease},
    {"IsAllEventResLoad", Flag, "events", FirstRelease},
    {"IsEvent%d_Activated", Flag, "events", FirstRelease},
    {"isFirsttimeSet_BUEUPgradeObjNO", Flag, "events", FirstRelease},
    {"IsLevelFailFreeAdPlay", Flag, "events", FirstRelease},
    {"ISSDishEventComplete", Flag, "events", FirstRelease},
    {"MEventActivateTruck", Count, "events", FirstRelease},
    {"MEventItem%dValue", Count, "events", FirstRelease},
    {"MEventOrdersServed", Count, "events", FirstRelease},
    {"MEventStarted", Flag, "events", FirstRelease},
    {"MEventTotalOrders", Count, "events", FirstRelease},
    {"MiniGame_Button_TotalSeconds", Seconds, "events", FirstRelease},
    {"MiniGame_CompleteRewardLevels", Count, "events", FirstRelease},
    {"MiniGame_Reset", Flag, "events", FirstRelease},
    {"MiniGame_RunningLevels", Count, "events", FirstRelease},
    {"MiniGame_StartTimeSeconds", Seconds, "events", FirstRelease},
    {"MiniGame_Video_StartMoment", Seconds, "events", Later},
    {"MiniGame_Video_StartTimeSeconds", Seconds, "events", FirstRelease},
    {"MiniGame_Video_TotalSeconds", Seconds, "events", FirstRelease},
    {"MiniGamePlayedOnceFree", Flag, "events", FirstRelease},
    {"MiniGamePlayWithVideo", Flag, "events", FirstRelease},
    {"PPEventAdPlay", Flag, "events", FirstRelease},
    {"PPEventFreePlayActivate", Flag, "events", FirstRelease},
    {"PPEventGifts%d", Count, "events", FirstRelease},
    {"PPEventLevel", Count, "events", FirstRelease},
    {"RDEventActivateTruck", Count, "events", FirstRelease},
    {"RDPlayerPos", Count, "events", FirstRelease},
    {"RDRewardsInBox%d", Count, "events", FirstRelease},
    {"RDTotalTokens", Count, "events", FirstRelease},
    {"SDEIngredientDone%d", Count, "events", FirstRelease},
    {"SDEIngredientValue%d", Count, "events", FirstRelease},
    {"SDishActivateTruck", Count, "events", FirstRelease},
    {"TRM1GiftGetCount", Count, "events", FirstRelease},
    {"TRMPrizePaid_%s", Flag, "events", FirstRelease},
    // shop
    {"ActiveDailyChallenge", Flag, "shop", FirstRelease},
    {"AdPlayDayChange_Date", Count, "shop", FirstRelease},
    {"AdPlayDayChange_Due", Seconds, "shop", Later},
    {"AdPlayDayChange_Stamped", Text, "shop", Later},
    {"AutoVideoCoinOnce", Flag, "shop", FirstRelease},
    {"AutoVideoDiamondOnce", Flag, "shop", FirstRelease},
    {"BoosterFreeCollect%d", Flag, "shop", FirstRelease},
    {"ChangeDailyChallenge", Count, "shop", FirstRelease},
    {"ChangeDailyChallenge_Date", Count, "shop", FirstRelease},
    {"ChangeDailyChallenge_Due", Seconds, "shop", Later},
    {"ChangeDailyChallenge_Stamped", Text, "shop", Later},
    {"ChangeDailyReward", Count, "shop", FirstRelease},
    {"ChangeDailyReward_Date", Count, "shop", FirstRelease},
    {"ChangeDailyReward_Due", Seconds, "shop", Later},
    {"ChangeDailyReward_Stamped", Text, "shop", Later},
    {"CurrentAccessDay", Count, "shop", FirstRelease},
    {"DailyChallangeRefresh", Flag, "shop", FirstRelease},
    {"DontAskAgainRateus", Flag, "shop", FirstRelease},
    {"HappinessGoal_%d", Count, "shop", FirstRelease},
    {"HappinessGoalFirstTimeComplet_%d", Flag, "shop", FirstRelease},
    {"IsDailyInfiniteHeart", Flag, "shop", FirstRelease},
    {"IsSpinAvailable", Flag, "shop", FirstRelease},
    {"IsUnlimitedEnergyAvailable", Flag, "shop", FirstRelease},
    {"KQ_MysteryBoxVideo", Flag, "shop", FirstRelease},
    {"KQDiamondRewardPopup1", Flag, "shop", FirstRelease},
    {"KQShortOnAutoWatchAd1", Flag, "shop", FirstRelease},
    {"KQShortOnDiamondVideo", Flag, "shop", FirstRelease},
    {"LollipopSpeedUpMakingVideo", Flag, "shop", FirstRelease},
    {"PrevDaySaveDailyReward", Count, "shop", FirstRelease},
    {"PrevDaySaveDailyReward_Date", Count, "shop", FirstRelease},
    {"PrevDaySaveDailyReward_Due", Seconds, "shop", Later},
    {"PrevDaySaveDailyReward_Stamped", Text, "shop", Later},
    {"RateusOpenOnce", Flag, "shop", FirstRelease},
    {"ResetDailyChallenge", Count, "shop", FirstRelease},
    {"ResetDailyChallenge_Date", Count, "shop", FirstRelease},
    {"ResetDailyChallenge_Due", Seconds, "shop", Later},
    {"ResetDailyChallenge_Stamped", Text, "shop", Later},
    {"SpinVideo", Flag, "shop", FirstRelease},
    {"SpinWheelOpenSecondTime", Flag, "shop", FirstRelease},
    {"UpItemOpen_%d_%d", Flag, "shop", FirstRelease},
    {"VarDecrease2Hours_Lollipop", Count, "shop", FirstRelease},
    {"VideoForHeart", Flag, "shop", FirstRelease},
    {"WatchAdFree2xReward", Flag, "shop", FirstRelease},
    {"WatchAdFreeBooster", Flag, "shop", FirstRelease},
    {"WatchAdFreeCoin", Flag, "shop", FirstRelease},
    {"WatchAdFreeDiamond", Flag, "shop", FirstRelease},
    {"WelComeScreenOpen", Flag, "shop", FirstRelease},
    // level
    {"AdPlay_Video_StartMoment", Seconds, "level", Later},
    {"AdPlay_Video_StartTimeSeconds", Seconds, "level", FirstRelease},
    {"AdPlayDayChange", Flag, "level", FirstRelease},
    {"AdPlayEnable", Flag, "level", FirstRelease},
    {"AdPlayHint%d", Flag, "level", FirstRelease},
    {"AdPlayTimer", Count, "level", FirstRelease},
    {"AdplayVideo", Flag, "level", FirstRelease},
    {"BoostHint%d", Flag, "level", FirstRelease},
    {"BTNWatchAd", Flag, "level", FirstRelease},
    {"DoubleCoins", Flag, "level", FirstRelease},
    {"FullAdCTR", Count, "level", FirstRelease},
    {"GoalHint%d", Flag, "level", FirstRelease},
    {"IsActiveAdPlay", Flag, "level", FirstRelease},
    {"isLevelFail", Flag, "level", FirstRelease},
    {"LevelCompleteHint1010", Count, "level", FirstRelease},
    {"PlayedLevel", Count, "level", FirstRelease},
    {"PlayedLevelForMystery", Count, "level", FirstRelease},
    {"SecondChanceHint%d", Flag, "level", FirstRelease},
    {"SecondChanceVideoCompleteCounter", Count, "level", FirstRelease},
    {"StartScreenHint%d", Count, "level", FirstRelease},
    {"TotalCombo", Count, "level", FirstRelease},
    {"TruckIntroHint%d", Flag, "level", FirstRelease},
    // restaurants/kit
    {"HUDTruckScore_%d_%d", Count, "restaurants/kit", FirstRelease},
    {"Level%dHint%d", Flag, "restaurants/kit", FirstRelease},
    {"TruckItemUnlock_%d_InitOnce", Flag, "restaurants/kit", FirstRelease},
    // restaurants/r01
    {"IsBurnHintFirstTime", Flag, "restaurants/r01", FirstRelease},
    // meta
    {"CheckIsNewVersionOfAppInstalled", Flag, "meta", FirstRelease},
    {"isBUEventFirstRedirect", Flag, "meta", FirstRelease},
    {"isEnergyTimerActive", Flag, "meta", FirstRelease},
    {"IsKQ2Truck%dDownloaded", Flag, "meta", FirstRelease},
    {"IsMiniGameEnableFirstTime", Flag, "meta", FirstRelease},
    {"MiniGame_Button_StartClock", Seconds, "meta", Later},
    {"MiniGame_Button_StartMoment", Seconds, "meta", FirstRelease},
    {"MiniGame_Button_StartTimeSeconds", Seconds, "meta", FirstRelease},
    {"UIScreenHint%d", Count, "meta", FirstRelease},
    // app
    {"Ad_Gravity_Bottom", Flag, "app", FirstRelease},
    {"AdScaleRatio", Real, "app", FirstRelease},
    {"InterstialDisplayTime", Count, "app", FirstRelease},
    {"IsAdLoadReqFirstTime", Flag, "app", FirstRelease},
    {"isFirstNewYear", Flag, "app", FirstRelease},
    {"isFirstStart", Flag, "app", FirstRelease},
    {"TimeIssue1", Flag, "app", FirstRelease},
    // playtest
    {"KillsLedger", Count, "playtest", Later},
    {"KillsLedgerRun", Count, "playtest", Later},
};

// %d takes one or more digits, after a minus or not; %s one or more of anything.
bool fits(std::string_view pattern, std::string_view key) {
    // A pattern that is used up fits only a key that is used up, which makes the match cover the
    // whole key. With BoosterCount_%d and BoosterCount_3Unsettled, %d takes the 3, the pattern is
    // then empty and Unsettled is left over, so the key does not fit and goes on to the entry that
    // spells the ending out.
    if (pattern.empty()) return key.empty();
    // The placeholders are tried before the plain comparison at the end, which would otherwise
    // look for a percent sign in the key. A percent sign followed by anything but d or s does
    // reach that comparison and stands for itself.
    if (pattern.starts_with("%d")) {
        // Counts the characters that the number takes. A minus is passed over here, as the digit
        // test below would stop at it.
        std::size_t digits = key.starts_with('-') ? 1 : 0;
        // Where the digits begin, which the loop below must stay beyond. A minus alone leaves both
        // at 1, so the loop does not run and the key is refused.
        const std::size_t first = digits;
        while (digits < key.size() && std::isdigit(static_cast<unsigned char>(key[digits]))) ++digits;
        // The pattern may go on with digits of its own.
        for (std::size_t end = digits; end > first; --end) {
            // The longest number is tried first, then ever shorter ones. With the pattern %d1 and
            // the key 121, taking all three digits leaves nothing for the 1; taking two leaves 1,
            // which fits.
            if (fits(pattern.substr(2), key.substr(end))) return true;
        }
        // Reached when the key has no digit at this place, or when no length of the number lets
        // the rest fit. An empty key ends here too, since it gives no digits.
        return false;
    }
    // Unlike %d this takes characters of every sort, digits and underscores among them, so only
    // the rest of the pattern limits how far it goes.
    if (pattern.starts_with("%s")) {
        // Starting at 1 keeps the text from being empty: ChatSeen_ alone does not fit ChatSeen_%s.
        // Going up to the key's full size lets a %s at the end of a pattern take all that is left.
        for (std::size_t end = 1; end <= key.size(); ++end) {
            // The shortest text is tried first. For PaidEdit_%s and PaidEdit_ab, taking a leaves b
            // against an empty pattern and fails; taking ab leaves nothing on either side and
            // fits.
            if (fits(pattern.substr(2), key.substr(end))) return true;
        }
        return false;
    }
    // Takes one plain character off both sides and goes on with the rest, so GoalHint%d passes
    // here eight times before its placeholder is reached. The test for an empty key must stay
    // first, because front and substr(1) need a character to be there. Upper and lower case count
    // as different.
    return !key.empty() && key.front() == pattern.front() && fits(pattern.substr(1), key.substr(1));
}

// Goes through the entries one by one and returns the address of the first that fits, not a copy,
// so the result lives as long as the storage behind the span.
const SavedKey* findIn(std::span<const SavedKey> entries, std::string_view key) {
    for (const SavedKey& entry : entries) {
        if (fits(entry.pattern, key)) return &entry;
    }
    return nullptr;
}

// Maps what a key means to the form in which the store is told of it. Flags, counts and seconds
// share the whole number, so a check built on this cannot tell one of them from another. A kind
// added to SavedKind falls under whole numbers too unless it gets a case here.
engine::Store::Written writtenAs(SavedKind kind) {
    switch (kind) {
        case SavedKind::Real: return engine::Store::Written::Real;
        case SavedKind::Text: return engine::Store::Written::Text;
        default: return engine::Store::Written::Whole;
    }
}

// The phrases carry their article because misfitOf sets them straight into its sentence. Removed
// would come out as a whole number, but misfitOf has returned before it could ask for that.
const char* nameOf(engine::Store::Written what) {
    switch (what) {
        case engine::Store::Written::Real: return "a real number";
        case engine::Store::Written::Text: return "text";
        default: return "a whole number";
    }
}

}  // namespace

// A view of the table itself, in its written order. Nothing is copied, and it stays good because
// the table lasts as long as the program.
std::span<const SavedKey> savedKeys() {
    return kSavedKeys;
}

const SavedKey* findSavedKey(std::string_view key) {
    // A pattern that does not begin with a placeholder takes only keys that begin as it does, so each key is tried
    // against the entries of its first character and those that begin with a placeholder, in the list's order.
    static const auto byFirst = [] {
        // The lists hold pointers into the table rather than copies, so a lookup by either way
        // returns the same address for the same entry.
        std::array<std::vector<const SavedKey*>, kByteValues> entries;
        for (const SavedKey& entry : kSavedKeys) {
            const std::string_view pattern = entry.pattern;
            // An entry that begins with a placeholder goes into all 256 lists, as its first
            // character is not known beforehand; any other goes into just one. TotalCombo, for
            // example, is put only under 84, the code of T.
            for (int first = 0; first < kByteValues; ++first) {
                // front needs a pattern that is not empty. An empty one would belong in no list,
                // since it fits only the empty key, which does not use the index. The cast matters
                // where char is signed: a byte above 127 would be negative there and never equal
                // first. Testing for the percent sign alone may let in a pattern that begins with
                // a plain one, which costs no more than a call of fits.
                if (!pattern.empty() &&
                    (pattern.starts_with('%') || static_cast<unsigned char>(pattern.front()) == first)) {
                    // Entries are added in table order, so each list keeps that order and the
                    // first fit in it is also the first fit in the whole table.
                    entries[first].push_back(&entry);
                }
            }
        }
        return entries;
    }();
    // An empty key has no first character to choose a list by, and front must not be called on it.
    // It is held against the whole table instead, where only an empty pattern could take it.
    if (key.empty()) return findIn(kSavedKeys, key);
    // The same cast as in building the index: without it a byte above 127 could become a negative
    // index where char is signed.
    for (const SavedKey* entry : byFirst[static_cast<unsigned char>(key.front())]) {
        // Sharing the first character makes an entry only a candidate. Setting_effects and
        // SpinVideo stand in the same list, and fits tells them apart.
        if (fits(entry->pattern, key)) return entry;
    }
    return nullptr;
}

// Checks the key before the value, so an unlisted key is reported whatever was done with it, its
// removal included. It is given only the form of what was written, not the value: a 7 under a key
// listed as a flag passes, because both are whole numbers.
std::optional<std::string> misfitOf(std::string_view key, engine::Store::Written what) {
    const SavedKey* entry = findSavedKey(key);
    // This must come before the lines below, which read the entry's kind through the pointer.
    if (!entry) return engine::format("%s is not listed", key);
    // A removal leaves no value whose form could be compared, so being listed is enough for it.
    if (what == engine::Store::Written::Removed || what == writtenAs(entry->kind)) return std::nullopt;
    // For Setting_music written as a whole number this gives: Setting_music was written as a whole
    // number, where the list has a real number.
    return engine::format("%s was written as %s, where the list has %s", key, nameOf(what),
                          nameOf(writtenAs(entry->kind)));
}
