/*
 * Holds the map's tutorials as data: each script joins an activity number, a test for being due,
 * an optional unlock icon and its steps. Small helpers make single steps, and booster, shopBooster
 * and event wrap them up with the fitting test. mapTutorials builds the whole list once and hands
 * out a view of it. The tests are therefore functions that read the game's state when they are
 * called, not results stored while building. MapTutorial takes the first script that is due and
 * unseen, so the order of the list is the order of priority.
 */
#include "meta/tutorial/tutorial_scripts.h"

#include "events/blossom/blossom_event.h"
#include "events/event_registry.h"
#include "events/roll_dice/dice_event.h"
#include "events/tournament/tournament.h"
#include "level/screens/level_start.h"
#include "meta/map_state.h"
#include "meta/unlock_levels.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "widgets/hint_identities.h"

using namespace engine;

namespace {

using Look = TutorialStep::Look;
using Steps = std::vector<TutorialStep>;

// The numbers become part of saved keys through tutorialSeenKey, so renumbering would bring back
// tutorials already seen or hide new ones. Those without a value count on from 1014:
// kActivityTournament is 1015 and kActivityBuildUp 1021, so a new one belongs at the end. Booster
// scripts use their BoosterId as the activity, so these numbers must not meet those.
enum Activity : int {
    kActivityHappiness = 1010,
    kActivityKeys = 1012,
    kActivityDelivery = 1014,
    kActivityTournament,
    kActivitySignature,
    kActivityBlossom,
    kActivityDice,
    kActivityPlate,
    kActivityMarket,
    kActivityBuildUp,
};

// The shapes of the highlight.
constexpr Vec2 kSmall{0.5f, 0.5f};
constexpr Vec2 kRound{0.6f, 0.6f};
constexpr Vec2 kThumb{0.7f, 0.7f};
constexpr Vec2 kWide{1, 0.5f};
constexpr Vec2 kEventThumb{0.8f, 0.5f};

// Where a Say text stands unless the script gives another place.
constexpr Vec2 kBesideEvent{768, 320};

// No place is given, because followTarget takes it from the node that carries the identity, again
// and again while the step runs.
constexpr TutorialStep point(int identity, Vec2 scale, const char* text = "") {
    return {Look::Point, identity, scale, text};
}

// The hand a little above the node's middle.
constexpr TutorialStep pointAbove(int identity, Vec2 scale, const char* text = "") {
    TutorialStep step = point(identity, scale, text);
    step.raise = 10;
    return step;
}

// The hand alone, with no ring round the node.
constexpr TutorialStep handOnly(TutorialStep step) {
    step.ring = false;
    return step;
}

// There is no node to find here: MapTutorial shows the text at the given place and lets a tap
// anywhere move on.
constexpr TutorialStep say(const char* text, Vec2 place = kBesideEvent) {
    return {Look::Say, kHintAnywhere, {1, 1}, text, place};
}

// Like say, this moves on at any tap. The difference is in beginStep, which sets popupAtPosition
// only for Say, so here place and scale belong to the highlight and not to the text.
constexpr TutorialStep explain(Vec2 place, Vec2 scale, const char* text) {
    return {Look::Explain, kIdentityAnywhere, scale, text, place};
}

// Leaves the screen free while a window opens or is being read. With kHintAnywhere the step waits
// for a tap; with any other identity it gives way by itself after about three seconds.
constexpr TutorialStep hidden(int identity) {
    return {Look::Hidden, identity};
}

// The usual last step, shared by the scripts that end in the level start popup.
constexpr TutorialStep kPlay = point(kIdentityPlay, kWide);

// Tests the level and shift that are chosen now, not the furthest reached. The numbers are
// captured by value, since the test is called long after this function has returned.
auto onShift(int level, int shift) {
    return [=] { return WhichLevel == level && WhichSubLevel == shift; };
}

// The reached level must equal the unlock level exactly, so a player who is already past it gets
// no introduction. kBoosterNoBurn also waits until the first shift is the chosen one. The icon
// given here makes MapTutorial play the unlock animation before the first step.
TutorialScript booster(BoosterId id, Steps steps) {
    const auto isDue = [id] {
        return getReachLevelGlobal() == getBoostUnlockLevel(id) && (id != kBoosterNoBurn || WhichSubLevel == 1);
    };
    return {id, isDue, getBoosterImage_UI(id, true), std::move(steps)};
}

// Through the shop and on to the level start popup. The hand stands over the buy button, a little above its middle
// on the boosters of the top row.
TutorialScript shopBooster(BoosterId id, int buyIdentity, const Steps& beforePlay = {}) {
    constexpr Vec2 kBuyButton{0.88f, 0.4f};
    const TutorialStep buy =
        buyIdentity == kHintBuyInstantCook ? point(buyIdentity, kBuyButton) : pointAbove(buyIdentity, kBuyButton);
    // Closing the shop is one of the steps that leadsIntoLevel looks for: the display then opens
    // the level start popup, where beforePlay and kPlay find their nodes. kBoosterServeOne adds
    // nothing and has 3 + 1 = 4 steps, while kBoosterDoubleCoins has 3 + 2 + 1 = 6.
    Steps steps{point(kHintShopButton, kSmall), buy, point(kHintShopClose, kSmall)};
    steps.insert(steps.end(), beforePlay.begin(), beforePlay.end());
    steps.push_back(kPlay);
    return booster(id, std::move(steps));
}

// Due while the furthest truck is exactly the one that unlocks the event and the event is active.
// A null isReady means no further condition. It is asked last, so a test that writes, such as
// isTournamentNew, runs only when the rest holds.
TutorialScript event(Activity activity, EventKind kind, bool (*isReady)(), Steps steps) {
    const auto isDue = [=] {
        return getReachTruck() == GetEventUnlockTruckNum(kind) && isEventActive(kind, false) && (!isReady || isReady());
    };
    // There is no unlock icon, so the steps begin without the animation. The closing true marks an
    // event introduction, which MapTutorial holds back once any tutorial has run in the same
    // display.
    return {activity, isDue, {}, std::move(steps), true};
}

// The slot is a template argument so that each use is a plain function and fits the function
// pointer that event takes. A lambda that captured the slot would not convert to one.
template <TimerSlot Slot>
bool isRunning() {
    return getTimerStatus(Slot);
}

// A player who has joined unprompted needs no introduction, now or later.
bool isTournamentNew() {
    // A reach of 0 or 6 is not due, while 1 and 5 still are.
    if (!getTimerStatus(kTimerTournament) || WhichTournamentReach < 1 || WhichTournamentReach > 5) return false;
    // The test writes the seen key itself and still returns true. CheckForhint reads the key right
    // afterwards, finds 1 and passes the script over.
    if (WhichTournamentStarted > 0) saveInt(tutorialSeenKey(kActivityTournament), 1);
    return true;
}

// When several are due at once, the earlier one runs first and the next gets its turn when that
// one finishes. The lollipop does not go through the shop: its script leads to its own button, the
// free lollipop and the close button. The last two scripts depend on the chosen shift, level 2
// shift 1 and level 6 shift 2, and have no unlock icon.
std::vector<TutorialScript> featureTutorials() {
    return {
        booster(kBoosterLollipop,
                {say(phrase("Lollipops will help you to increase 'Waiting Time' of your customer"), kScreenCenter),
                 point(kHintLollipopButton, kSmall), point(kHintFreeLollipop, {1.8f, 0.5f}),
                 point(kHintLollipopClose, kSmall), kPlay}),
        shopBooster(kBoosterServeOne, kHintBuyServeOne),
        shopBooster(kBoosterNoBurn, kHintBuyNoBurn,
                    {explain({734, 343}, kSmall, phrase("To complete the level, You can't burn a single dish!")),
                     pointAbove(kIdentityNoBurnSlot, kSmall,
                                phrase("Let's use BURN PROOF Booster! Impossible to burn a dish with it!"))}),
        shopBooster(kBoosterDoubleCoins, kHintBuyDoubleCoins,
                    {explain({442, 333}, kWide, phrase("Oops, a Hard Level. Gonna be Tough to get all Coins!")),
                     point(kIdentityDoubleCoinsSlot, kSmall,
                           phrase("Let's use DOUBLE COIN Booster, to DOUBLE every coin you earn!"))}),
        shopBooster(
            kBoosterInstantCook, kHintBuyInstantCook,
            {explain({472, 333}, kWide, phrase("Oops, a Hard Level. Gonna be Tough to Serve all Customers!")),
             point(kIdentityInstantCookSlot, kSmall, phrase("InstaCook Booster! It will cook food instantly!"))}),
        shopBooster(kBoosterServeAll, kHintBuyServeAll),
        {kActivityHappiness,
         [] { return getReachLevelGlobal() == kHappinessGoalLevel; },
         "KQHappinessGoalBigIcon.png",
         {say(phrase("We want you to be happy and have fun in life!"), kScreenCenter),
          point(kHintHappinessButton, kRound), say(phrase("100 coins for each activity!"), {577, 440}),
          handOnly(point(kHintHappinessGoal, {0.8f, 0.8f}))}},
        {kActivitySecondLevel, onShift(2, 1), {}, {point(kIdentityHintThumb, kThumb), kPlay}},
        {kActivityKeys,
         onShift(6, 2),
         {},
         {say(phrase("KEYS are required to unlock New levels"), kScreenCenter), point(kIdentitySixthThumb, kThumb),
          kPlay}},
    };
}

// Each script starts at the event's thumb, and the build-up event's ends there too. Hidden steps
// stand where a window needs time or a tap. In the signature dish script a hidden step comes
// before a pointer to the same identity, which leaves about three seconds before the hand goes to
// the close button. Besides their timers, the blossom event must not have been started yet, and
// the dice event needs tokens for at least one roll, so exactly kRollPrice is enough.
std::vector<TutorialScript> eventTutorials() {
    return {
        event(kActivityDelivery, kEventDeliveryBox, nullptr,
              {point(kHintDeliveryThumb, kEventThumb, phrase("Hi! it's Chef with special delivery!")),
               say(phrase("Find tickets while playing!")), say(phrase("Collect enough tickets to open Bag!")),
               say(phrase("Keep finding tickets to open bags and earn rewards!")),
               point(kHintDeliveryCollect, kWide, phrase("Collect rewards!"))}),
        event(kActivityTournament, kEventTournament, isTournamentNew,
              {pointAbove(kHintTournamentThumb, kEventThumb,
                          phrase("Hi! it's Chef tournament, join it and earn rewards!")),
               say(phrase("Serve customers to win The Tournament and earn prizes!")),
               point(kHintTournamentJoin, kWide,
                     phrase("join the tournament and stay at top of the leaderboard by playing more levels!")),
               pointAbove(kHintTournamentThumb, kEventThumb,
                          phrase("Now you can see your position in the leaderboard!"))}),
        event(kActivitySignature, kEventSignatureDish, isRunning<kTimerSignatureDish>,
              {pointAbove(kHintSignatureThumb, kEventThumb, phrase("Hi! it's Signature Dish Event!")),
               say(phrase("Welcome to the Signature Dish event!")),
               point(kHintSignatureStart, kWide, phrase("Complete all the steps and earn amazing rewards!")),
               hidden(kHintSignatureCloseHelp), point(kHintSignatureCloseHelp, kRound),
               point(kHintSignatureInfo, kRound)}),
        event(kActivityBlossom, kEventBlossomPlant,
              [] { return getTimerStatus(kTimerBlossomPlant) && !store().getBool(kKeyBlossomStarted); },
              {pointAbove(kHintBlossomThumb, kEventThumb, phrase("Hi! Blossom Plant Event Unlocked!")),
               say(phrase("Welcome to Blossom Plant Event, Grow plant and get amazing rewards!")),
               point(kHintBlossomStart, kWide,
                     phrase("Start event and play as much as levels and get flowers to grow plant!")),
               hidden(kHintAnywhere), point(kHintBlossomInfo, kSmall)}),
        event(kActivityDice, kEventRollDice,
              [] { return getTimerStatus(kTimerRollDice) && RD_GetEarnToken() >= kRollPrice; },
              {pointAbove(kHintDiceThumb, kEventThumb, phrase("Hi! Roll The Dice Event Unlocked!")),
               hidden(kHintAnywhere),
               say(phrase("You must have enough Whiskers to Roll The Dice, You can earn it by playing levels.")),
               point(kHintDiceRoll, kWide, phrase("Now roll the dice and get amazing rewards."))}),
        event(kActivityPlate, kEventPickPlate, nullptr,
              {pointAbove(kHintPlateThumb, kEventThumb, phrase("Hi! New Event Unlocked!")),
               point(kHintPlateFreePlay, kWide,
                     phrase("Start Playing The New Event! You Will Get One Free Play Everyday.")),
               hidden(kIdentityAnywhere),
               say(phrase("Play until the jackpot level and earn amazing rewards. Stay away from empty plate to reach "
                          "at jackpot level.")),
               point(kHintPlate, {1, 0.8f}, phrase("Pick Any One Plate And Earn Amazing Rewards!"))}),
        event(kActivityMarket, kEventMarket, isRunning<kTimerMarket>,
              {pointAbove(kHintMarketThumb, kEventThumb, phrase("Hi! Market Event Unlocked!")),
               point(kHintMarketStart, kWide, phrase("Start Playing The New Event!")), point(kHintMarketInfo, kSmall),
               hidden(kHintAnywhere),
               point(kHintMarketOrder, {1, 1}, phrase("Tap On The Order And Make The Market Trolley!"))}),
        event(kActivityBuildUp, kEventBuildUp, isRunning<kTimerBuildUp>,
              {pointAbove(kHintBuildUpThumb, kEventThumb, phrase("Hi! BuildUp Event Unlocked!"))}),
    };
}

}  // namespace

// The list is built on the first call and not changed afterwards. MapTutorial keeps pointers to a
// script and its steps across many frames, and these stay valid only because the vector is static
// and does not grow.
std::span<const TutorialScript> mapTutorials() {
    static const std::vector<TutorialScript> all = [] {
        std::vector<TutorialScript> scripts = featureTutorials();
        // The temporary vector lives until the loop ends, so its scripts can be moved out. They
        // are added after the features, which puts a due feature ahead of a due event.
        for (TutorialScript& script : eventTutorials()) scripts.push_back(std::move(script));
        return scripts;
    }();
    return all;
}

// Activity 1010 gives "UIScreenHint1010". A stored value below 1 means unseen. CheckForhint writes
// 1, and the title screen writes 2 for the second level's tutorial, which counts as seen as well.
// The format must stay as it is, or players would get every due tutorial again.
std::string tutorialSeenKey(int activity) {
    return format("UIScreenHint%d", activity);
}
