/*
 * Picks the texts that a loading overlay may show, by level and by what came before it. Levels
 * past the early table get the long list whatever the step, and lower ones get a short list or a
 * single text. The results are untranslated pointers to constants, so they stay valid and the
 * caller translates them when it shows them.
 */
#include "widgets/loading_advice.h"

#include "state/language.h"

namespace {

// Texts with a name are used more than once below; the others are written where they stand.
constexpr const char* kUpgradeForCoins = phrase("Upgrade items to earn more coins");
constexpr const char* kUpgradeForSpeed = phrase("Upgrade items to serve customer quickly and earn more coins.");
constexpr const char* kUpgradeRegularly = phrase("Upgrade items regularly to pass level easily!");
constexpr const char* kDoubleCoins = phrase("Watch Double coins ads to earn more coins to upgrade items.");
constexpr const char* kAllShifts = phrase("Finish all 3 levels to earn more coins.");
constexpr const char* kAllKeys = phrase("Finish all Key levels to Complete the Food Truck !");
constexpr const char* kPrepare = phrase("Make item first before customer come.");
constexpr const char* kLearnRecipes = phrase("Follow the hint to learn how to cook recipes.");
constexpr const char* kLearnGame = phrase("Follow the hint to understand the Game Play!");
constexpr const char* kGreatJob = phrase("Great Job, Let us guide you to the next level!");
constexpr const char* kImpatientFirst = phrase("serve customer first who loosing patients!");
constexpr const char* kSignIn = phrase("Sign in to save your game progress!");

// One row per level: the first text follows a won shift, the second any other step that gets as
// far as the table.
struct EarlyAdvice {
    const char* afterWin;
    const char* otherwise;
};

// From level 1.
constexpr EarlyAdvice kEarlyAdvice[] = {
    {kGreatJob, kPrepare},
    {kSignIn, kLearnRecipes},
    {kUpgradeForSpeed, kLearnGame},
    {kGreatJob, kPrepare},
    {kAllShifts, kLearnRecipes},
    {kGreatJob, kUpgradeForCoins},
    {phrase("Focus on special target to complete the level!"), kLearnGame},
    {kAllKeys, kLearnRecipes},
    {kUpgradeRegularly, phrase("Follow the hint to learn how to Make a Combo.")},
    {kDoubleCoins, kAllShifts},
    {kAllKeys, kLearnRecipes},
};

constexpr const char* kLaterAdvice[] = {
    kUpgradeForCoins,
    phrase("Upgrade items to earn more combos"),
    kUpgradeForSpeed,
    kDoubleCoins,
    kAllShifts,
    kPrepare,
    kLearnRecipes,
    kLearnGame,
    kGreatJob,
    kImpatientFirst,
    kUpgradeRegularly,
    phrase("Hard Level ? Pause the game and select booster to pass the level!"),
    phrase("Having Problem with the game ? Connect with Support from the Setting menu for help!"),
    kSignIn,
    phrase("Visit the world map to discover NEW cities!"),
    phrase("Get Coin by Completing Daily Challenge !"),
    phrase("Get Boosts by completing daily quests!"),
    phrase("Need Coins? Play the pink Extra Shift Levels!"),
};

// From this level on these three join the later list, so level 20 has 18 texts and level 21 has
// 21.
constexpr int kBoosterAdviceLevel = 21;
constexpr const char* kBoosterAdvice[] = {
    phrase("Use the Price Doubler boost to double your earned coins !"),
    phrase("Use the Insta cook booster to Cook all dishes instantly !"),
    phrase("Use the booster to complete any levels without difficulty !"),
};

constexpr int kStepAfterTitle = 0;
constexpr int kStepAfterWin = 2;

}  // namespace

std::vector<const char*> loadingAdvice(int level, int textStep) {
    // The table has 11 rows, so level 12 is the first to leave it. The signed size matters:
    // against an unsigned one, a negative level would count as huge and land here.
    if (level > std::ssize(kEarlyAdvice)) {
        std::vector<const char*> advice(std::begin(kLaterAdvice), std::end(kLaterAdvice));
        if (level >= kBoosterAdviceLevel) {
            for (const char* text : kBoosterAdvice) advice.push_back(text);
        }
        return advice;
    }
    // Comes before the check for levels below 1, so after the title those get the five texts too.
    if (textStep == kStepAfterTitle) {
        if (level == 1) return {kLearnGame};
        return {kPrepare, kSignIn, kImpatientFirst, kAllShifts, kLearnGame};
    }
    // Guards the index below, which would otherwise fall before the first row.
    if (level < 1) return {kUpgradeRegularly, kAllShifts};
    const EarlyAdvice& advice = kEarlyAdvice[level - 1];
    // Level 3 reads row 2: the text about serving quickly after a win, the one about the game play
    // otherwise.
    return {textStep == kStepAfterWin ? advice.afterWin : advice.otherwise};
}
