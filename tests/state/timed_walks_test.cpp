// What the game counts by time, held against its twin: a walk of play, spent hearts, closures and changes of the wall
// clock, read by a game that stays in play and looks at its countdowns as its screens do, beside the same walk read by
// one that quits and starts again at every reading. Both run the game's own code over a real store.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/io/store.h"
#include "engine/io/temp_folder.h"
#include "events/event_registry.h"
#include "events/gifts.h"
#include "events/mini_game/mini_game_progress.h"
#include "events/pick_plate/plate_event.h"
#include "events/tournament/tournament.h"
#include "level/screens/video_offer.h"
#include "meta/display/mini_game_button.h"
#include "online/account.h"
#include "online/chat.h"
#include "shop/daily/day_change.h"
#include "shop/daily/seven_day_reward.h"
#include "shop/supplies/lollipop_batch.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "support/walk_test.h"

using namespace engine;

namespace {

class TimedWalks : public WalkTest {};

using walks::open;
using walks::quit;

// How often a screen in play looks at the countdowns; the game's screens do so far more often, which only makes a fault
// finer. Each look, and each start, also reads the game clock, as the game does once a second on every screen.
constexpr Timestamp kLookEvery = 45;

// One step of a walk: time that passes in play or closed, the wall clock then (against the truth), and hearts spent at
// its end, as a lost level spends them.
struct Step {
    enum class End { None, Quit, Kill };
    Timestamp passes = 0;
    Timestamp offset = 0;
    End end = End::None;
    int spends = 0;
    bool unlimited = false;
    // Which countdown the player starts at the step's end, if any (an index into the table below).
    int starts = -1;
};

// The countdowns that the screens show, each started as the game starts it and read as its screen reads it. Some are
// also taken up by every start of the game: the map's display opens the mini game's window unless one runs.
struct Countdown {
    const char* name;
    void (*start)();
    int (*read)();
    void (*started)() = nullptr;
};

// An event's countdown, switched on as a new restaurant switches it on, and read as its thumb reads it.
template <EventKind kKind, TimerSlot kSlot>
constexpr Countdown eventCountdown(const char* name) {
    return {name,
            [] {
                SaveTimeCommon(kSlot);
                setEventActive(kKind, true);
            },
            [] { return eventSecondsLeft(kKind) + (isEventActive(kKind, true) ? 1 : 0); }};
}

// A team's chat as the services file holds it, which a start reads again whole. Peers stamp their messages by their own
// clocks, in turn three hours ahead, at the moment and a day behind.
host::Messages peerChat;

void postPeerMessage() {
    constexpr Timestamp kStampedAhead[] = {3 * kSecondsPerHour, 0, -kSecondsPerDay};
    const int index = static_cast<int>(peerChat.size());
    const host::Messages posted{
        {format("%010lld.%06d", now() + kStampedAhead[index % 3], index), {"peer", format("message %d", index)}}};
    peerChat.insert(posted.begin(), posted.end());
    noteChatArrived(posted);
}

void readPeerChat() {
    forgetTeamChat();
    noteChatArrived(peerChat);
}

// The ages that the chat shows, in the order it shows them.
int peerChatAges() {
    std::int64_t ages = 0;
    for (const std::string& key : LBTChatArrivals) ages = (ages * 31 + now() - chatTime(key)) % 1'000'000'007;
    return static_cast<int>(ages);
}

const Countdown kCountdowns[] = {
    {"the wheel", [] { SaveTimeCommon(kTimerSpinWheel); }, [] { return timerSecondsLeft(kTimerSpinWheel); }},
    {"the lollipop batch", collectLollipops, lollipopSecondsLeft},
    {"the lollipop batch sped up", speedUpLollipops, lollipopSecondsLeft},
    {"a team's heart request", [] { SaveTimeCommon(kTimerTeam); }, [] { return timerSecondsLeft(kTimerTeam); }},
    eventCountdown<kEventMarket, kTimerMarket>("the market"),
    {"two hours of unlimited hearts", [] { SaveTimeCommon(kTimerLongUnlimitedHearts); },
     [] { return timerSecondsLeft(kTimerLongUnlimitedHearts) + (hasUnlimitedHearts() ? 1 : 0); }},
    {"the day's hour of unlimited hearts", [] { SaveTimeCommon(kTimerDailyUnlimitedHearts); },
     [] { return timerSecondsLeft(kTimerDailyUnlimitedHearts); }},
    {"a gift's half hour of unlimited hearts", [] { creditGift(kHalfHourOfHearts); },
     [] { return timerSecondsLeft(kTimerUnlimitedHearts); }},
    {"the mini game's video wait", startMiniGameVideoCooldown, miniGameVideoSecondsLeft},
    {"the signature dish",
     [] {
         SaveTimeCommon(kTimerSignatureDish);
         setEventActive(kEventSignatureDish, true);
     },
     [] { return eventSecondsLeft(kEventSignatureDish); }},
    eventCountdown<kEventBlossomPlant, kTimerBlossomPlant>("the blossom"),
    eventCountdown<kEventRollDice, kTimerRollDice>("the dice"),
    eventCountdown<kEventBuildUp, kTimerBuildUp>("the build-up"),
    eventCountdown<kEventTournament, kTimerTournament>("the tournament"),
    {"the mini game's window", openMiniGameWindow, miniGameWindowSecondsLeft, openMiniGameWindow},
    {"the level's video offer",
     [] {
         saveBool("AdPlayEnable", true);
         startArmedVideoOffer();
     },
     videoOfferSecondsLeft},
    {"a peer's chat", postPeerMessage, peerChatAges, readPeerChat},
};

std::string told(unsigned seed, const std::vector<Step>& steps) {
    std::string text = format("seed %u:", seed);
    for (const Step& step : steps) {
        text += format(" %s %llds at %+llds%s%s%s;",
                       step.end == Step::End::None   ? "play"
                       : step.end == Step::End::Quit ? "quit"
                                                     : "kill",
                       step.passes, step.offset, step.spends > 0 ? format(" spends %d", step.spends).c_str() : "",
                       step.unlimited ? " unlimited" : "",
                       step.starts >= 0 ? format(" starts %s", kCountdowns[step.starts].name).c_str() : "");
    }
    return text;
}

std::vector<Step> randomWalk(unsigned seed, int length) {
    std::mt19937 random(seed);
    const auto pick = [&](Timestamp below) { return static_cast<Timestamp>(random() % below); };
    std::vector<Step> steps;
    Timestamp offset = 0;
    for (int index = 0; index < length; ++index) {
        Step step;
        switch (pick(8)) {
            case 0:
            case 1:
            case 2: step.passes = 1 + pick(90 * kSecondsPerMinute); break;
            // The wall clock set back in play (a change of time zone), put right, or set forward.
            case 3: {
                const Timestamp hours = kSecondsPerHour * (1 + pick(9));
                const Timestamp choice = pick(3);
                offset = choice == 0 ? offset - hours : choice == 1 ? 0 : offset + hours;
                break;
            }
            default:
                step.end = pick(3) == 0 ? Step::End::Kill : Step::End::Quit;
                step.passes = 1 + (pick(4) == 0 ? pick(8 * kSecondsPerDay) : pick(3 * kSecondsPerHour));
                // A kill takes with it what the clock had not stored yet, and a start with the wall clock then
                // behind where the killed run had counted to counts less than a quit would have left; the game
                // clock's own twin holds that case, so these walks put the clock right only where it was behind.
                if (pick(3) == 0 && (step.end == Step::End::Quit || offset < 0)) offset = 0;
        }
        step.offset = offset;
        step.spends = pick(3) == 0 ? 1 + static_cast<int>(pick(kMaxHearts)) : 0;
        step.unlimited = pick(12) == 0;
        step.starts = pick(3) == 0 ? static_cast<int>(pick(std::size(kCountdowns))) : -1;
        steps.push_back(step);
    }
    return steps;
}

// What the player sees of the hearts at a reading: how many, and the seconds to the next (0 when full).
struct Hearts {
    int count;
    int toNext;
    bool operator==(const Hearts&) const = default;
};

// A walk in play, or with a quit and a start at every reading for its twin. In play the game looks every `lookEvery`
// seconds, as a shown screen does (`look`); each start, the first included, does what `started` does; at the end of
// each step `reading` does the step's own doings and reads what the player sees.
template <typename Reading>
std::vector<Reading> walk(
    const std::vector<Step>& steps, bool twin, Timestamp lookEvery, const std::function<void()>& prepare,
    const std::function<void()>& look, const std::function<Reading(const Step&)>& reading,
    const std::function<void()>& started = [] {}) {
    const TempFolder profile;
    std::vector<Reading> readings;
    Timestamp truth = fromLocalTime({.year = 2027, .month = 1, .day = 4, .hour = 10});
    setClock(truth);
    open(profile);
    prepare();
    started();
    if (twin) quit();
    for (const Step& step : steps) {
        if (!twin && step.end == Step::End::Kill) store().abandon();
        if (!twin && step.end == Step::End::Quit) quit();
        const bool looks = !twin && step.end == Step::End::None;
        for (Timestamp passed = 0; passed < step.passes;) {
            const Timestamp stride = looks ? std::min(lookEvery, step.passes - passed) : step.passes - passed;
            passed += stride;
            truth += stride;
            advanceClock(static_cast<double>(stride));
            setClock(truth + step.offset);
            if (looks) {
                gameClock();
                look();
            }
        }
        setClock(truth + step.offset);
        if (twin || step.end != Step::End::None) {
            open(profile);
            started();
        }
        gameClock();
        readings.push_back(reading(step));
        if (twin) quit();
    }
    if (!twin) quit();
    return readings;
}

std::vector<Hearts> runWalk(const std::vector<Step>& steps, bool twin) {
    return walk<Hearts>(
        steps, twin, kLookEvery, [] { saveInt("HGameHearts", kMaxHearts); }, [] { InitEnergyTimer(); },
        [](const Step& step) {
            if (step.unlimited) SaveTimeCommon(kTimerUnlimitedHearts);
            InitEnergyTimer();
            if (step.spends > 0) DECHearts(step.spends);
            return Hearts{getHearts(), static_cast<int>(InitEnergyTimer())};
        });
}

std::optional<std::string> firstFault(unsigned seed, const std::vector<Step>& steps) {
    const std::vector<Hearts> played = runWalk(steps, false);
    const std::vector<Hearts> twin = runWalk(steps, true);
    for (std::size_t index = 0; index < steps.size(); ++index) {
        if (played[index] == twin[index]) continue;
        return format("at step %zu: %d hearts and %d s to the next in play, %d and %d s after a start; %s", index + 1,
                      played[index].count, played[index].toNext, twin[index].count, twin[index].toNext,
                      told(seed, steps).c_str());
    }
    return std::nullopt;
}

TEST_F(TimedWalks, HeartsInPlayComeBackAsAfterAQuitAndAStart) {
    constexpr unsigned kWalks = 40;
    constexpr int kSteps = 24;
    std::vector<std::string> faults;
    for (unsigned seed = 1; seed <= kWalks && faults.size() < 3; ++seed) {
        if (auto fault = firstFault(seed, randomWalk(seed, kSteps))) faults.push_back(*std::move(fault));
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

std::vector<std::vector<int>> runCountdowns(const std::vector<Step>& steps, bool twin) {
    const auto readAll = [] {
        std::vector<int> shown;
        for (const Countdown& countdown : kCountdowns) shown.push_back(countdown.read());
        return shown;
    };
    return walk<std::vector<int>>(
        steps, twin, 4 * kLookEvery, [] { peerChat.clear(); }, [&readAll] { readAll(); },
        [&readAll](const Step& step) {
            if (step.starts >= 0) kCountdowns[step.starts].start();
            return readAll();
        },
        [] {
            for (const Countdown& countdown : kCountdowns) {
                if (countdown.started) countdown.started();
            }
        });
}

TEST_F(TimedWalks, EachCountdownShowsInPlayWhatAStartShows) {
    constexpr unsigned kWalks = 30;
    constexpr int kSteps = 24;
    std::vector<std::string> faults;
    for (unsigned seed = 1; seed <= kWalks && faults.size() < 3; ++seed) {
        const std::vector<Step> steps = randomWalk(seed, kSteps);
        const auto played = runCountdowns(steps, false);
        const auto twin = runCountdowns(steps, true);
        for (std::size_t index = 0; index < steps.size(); ++index) {
            const auto differs = std::ranges::mismatch(played[index], twin[index]);
            if (differs.in1 == played[index].end()) continue;
            const auto which = differs.in1 - played[index].begin();
            faults.push_back(format("%s at step %zu: %d in play, %d after a start; %s", kCountdowns[which].name,
                                    index + 1, *differs.in1, *differs.in2, told(seed, steps).c_str()));
            break;
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// What a new day renews, as the player finds it: the dates renewed and drawn anew, the diamonds of the daily bonus, the
// plate's free play, whether the bonus waits to be shown, and the days of the week's rewards claimed.
struct Renewed {
    std::string renewed;
    std::string drawn;
    int diamonds;
    bool freePlate;
    bool bonusWaits;
    int rewardDays;
    bool operator==(const Renewed&) const = default;
};

std::vector<Renewed> runDays(const std::vector<Step>& steps, bool twin) {
    return walk<Renewed>(
        steps, twin, kLookEvery, [] {}, readGameClockOnEveryScreen,
        [](const Step& step) {
            // The screen's reading in the second of a change of the wall clock.
            readGameClockOnEveryScreen();
            // Playing the plate's free run, or seeing the bonus, uses up what the day gave.
            if (step.spends > 0) PPEventFreePlayEnable(false);
            if (step.unlimited) store().setBool("WelComeScreenOpen", false);
            // The shop, opened, offers the day's reward of the week, which the player claims as the plate is played.
            visitSevenDayReward();
            if (step.spends > 0 && isDayRewardOnOffer()) markDayRewardClaimed();
            return Renewed{store().getString("ResetDailyChallenge_Stamped"),
                           store().getString("ChangeDailyChallenge_Stamped"),
                           getDiamond(),
                           hasFreePlateRun(),
                           store().getBool("WelComeScreenOpen"),
                           claimedRewardDays() * 2 + (isDayRewardOnOffer() ? 1 : 0)};
        },
        CreateNewDailyChallange);
}

std::optional<std::string> firstDayFault(unsigned seed, const std::vector<Step>& steps) {
    const std::vector<Renewed> played = runDays(steps, false);
    const std::vector<Renewed> twin = runDays(steps, true);
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const Renewed& one = played[index];
        const Renewed& other = twin[index];
        if (one == other) continue;
        return format(
            "at step %zu: renewed [%s], drawn [%s], %d diamonds, free plate %d, bonus %d, week %d in play; [%s], "
            "[%s], %d, %d, %d, %d after a start; %s",
            index + 1, one.renewed.c_str(), one.drawn.c_str(), one.diamonds, one.freePlate, one.bonusWaits,
            one.rewardDays, other.renewed.c_str(), other.drawn.c_str(), other.diamonds, other.freePlate,
            other.bonusWaits, other.rewardDays, told(seed, steps).c_str());
    }
    return std::nullopt;
}

TEST_F(TimedWalks, ANewDayRenewsInPlayWhatAStartRenews) {
    constexpr unsigned kWalks = 20;
    constexpr int kSteps = 24;
    std::vector<std::string> faults;
    for (unsigned seed = 1; seed <= kWalks && faults.size() < 3; ++seed) {
        if (auto fault = firstDayFault(seed, randomWalk(seed, kSteps))) faults.push_back(*std::move(fault));
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// Midnight in play, at once and after the wall clock was set back; a day's bonus is paid once.
TEST_F(TimedWalks, MidnightInPlayRenewsTheDayOnce) {
    using enum Step::End;
    constexpr Timestamp kMinute = kSecondsPerMinute;
    constexpr Timestamp kHour = kSecondsPerHour;
    const struct {
        const char* name;
        std::vector<Step> steps;
        int renewals;
    } kCases[] = {
        {"fourteen hours in play, past midnight", {{14 * kHour}}, 2},
        {"thirteen hours and a half in play, before midnight", {{13 * kHour + 30 * kMinute}}, 1},
        {"past midnight, set back two hours, then an hour", {{14 * kHour}, {0, -2 * kHour}, {kHour, -2 * kHour}}, 2},
        {"past midnight in play, then closed an hour", {{14 * kHour}, {kHour, 0, Quit}}, 2},
        {"two midnights in play", {{14 * kHour}, {kSecondsPerDay}, {kHour}}, 3},
    };
    for (const auto& [name, steps, renewals] : kCases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(firstDayFault(0, steps), std::nullopt);
        EXPECT_EQ(runDays(steps, false).back().diamonds, renewals * kDailyBonusDiamonds);
    }
}

// A month's tournament, for a signed-in player far enough on, as the map's event list shows it: its seconds left, and
// whether it is listed. In play every screen looks once a second; a start builds the map, which starts it.
std::vector<std::pair<int, bool>> runTournament(const std::vector<Step>& steps, bool twin) {
    const EventRules& rules = eventRules(kEventTournament);
    return walk<std::pair<int, bool>>(
        steps, twin, kLookEvery, [] { setTruckStatus(GetEventUnlockTruckNum(kEventTournament), kTruckOpen); },
        readGameClockOnEveryScreen,
        [&rules](const Step&) {
            return std::pair{eventSecondsLeft(kEventTournament), rules.isListed()};
        },
        rules.activate);
}

TEST_F(TimedWalks, AMonthBegunInPlayStartsItsTournamentAsAStartWould) {
    using enum Step::End;
    constexpr Timestamp kHour = kSecondsPerHour;
    constexpr Timestamp kDay = kSecondsPerDay;
    // From the walk's start to 23:00 on the last day of January.
    constexpr Step kClosedToTheMonthsEnd{27 * kDay + 13 * kHour, 0, Quit};
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::pair<int, bool> shown;
    } kCases[] = {
        {"on the map from 23:00 to 00:30",
         {kClosedToTheMonthsEnd, {kHour}, {kHour / 2}},
         {19 * kDay - kHour / 2, true}},
        {"then killed and started an hour later",
         {kClosedToTheMonthsEnd, {kHour}, {kHour / 2}, {kHour, 0, Kill}},
         {19 * kDay - 3 * kHour / 2, true}},
        {"on the map to the 20th's midnight", {kClosedToTheMonthsEnd, {kHour}, {19 * kDay}}, {0, true}},
        {"on the map to the 21st", {kClosedToTheMonthsEnd, {kHour}, {20 * kDay}}, {0, false}},
    };
    setSignIn(true);
    for (const auto& [name, steps, shown] : kCases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(runTournament(steps, false), runTournament(steps, true));
        EXPECT_EQ(runTournament(steps, false).back(), shown);
    }
    setSignIn(false);
}

// Walks in which the time beyond a credited heart was lost to one of the two, with what both then show.
TEST_F(TimedWalks, TheTimeBeyondACreditedHeartCountsTowardsTheNext) {
    using enum Step::End;
    const struct {
        const char* name;
        std::vector<Step> steps;
        Hearts shown;
    } kCases[] = {
        {"two spent, 45 minutes in play", {{0, 0, None, 2}, {45 * kSecondsPerMinute}}, {4, 15 * kSecondsPerMinute}},
        {"two spent, closed 45 minutes",
         {{0, 0, None, 2}, {45 * kSecondsPerMinute, 0, Quit}},
         {4, 15 * kSecondsPerMinute}},
        {"three spent, killed, closed 100 minutes", {{0, 0, None, 3}, {100 * kSecondsPerMinute, 0, Kill}}, {5, 0}},
        {"four spent, an hour back in play, 70 minutes in play",
         {{0, 0, None, 4}, {0, -kSecondsPerHour}, {70 * kSecondsPerMinute, -kSecondsPerHour}},
         {1, 20 * kSecondsPerMinute}},
    };
    for (const auto& [name, steps, shown] : kCases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(firstFault(0, steps), std::nullopt);
        EXPECT_EQ(runWalk(steps, true).back(), shown);
    }
}

// A countdown of unlimited hearts that runs out where no screen shows the hearts (in a level, say) gives nothing more:
// the next lost level takes its heart, as it would after a start.
TEST_F(TimedWalks, UnlimitedHeartsRunOutWhereNoScreenLooks) {
    for (const TimerSlot slot : kUnlimitedHeartTimers) {
        SCOPED_TRACE(slot);
        const TempFolder folder;
        open(folder);
        saveInt("HGameHearts", kMaxHearts);
        SaveTimeCommon(slot);
        advanceClock(timerDuration(slot) - 1);
        EXPECT_TRUE(hasUnlimitedHearts());
        DECHearts(1);
        EXPECT_EQ(getHearts(), kMaxHearts);
        advanceClock(1);
        EXPECT_FALSE(hasUnlimitedHearts());
        DECHearts(1);
        EXPECT_EQ(getHearts(), kMaxHearts - 1);
        quit();
    }
}

// Countdowns started at half past eleven at night, read in play and after a quit and a start at each step's end, which
// show the same: midnight ends none, a wall clock set back gives none time and takes none away.
TEST_F(TimedWalks, CountdownsAcrossMidnightAndASetBackRunOnTheGameClock) {
    constexpr Timestamp kMinute = kSecondsPerMinute;
    constexpr Timestamp kHour = kSecondsPerHour;
    const auto named = [](std::string_view name) -> const Countdown& {
        return *std::ranges::find(kCountdowns, name, &Countdown::name);
    };
    const Countdown& videoWait = named("the mini game's video wait");
    const Countdown& window = named("the mini game's window");
    const Countdown& videoOffer = named("the level's video offer");
    const struct {
        const char* name;
        const Countdown& countdown;
        std::vector<Step> steps;
        int left;
    } kCases[] = {
        {"forty minutes, past midnight", videoWait, {{40 * kMinute}}, 80 * kMinute},
        {"closed forty minutes, past midnight", videoWait, {{40 * kMinute, 0, Step::End::Quit}}, 80 * kMinute},
        {"set back an hour, then half an hour", videoWait, {{0, -kHour}, {30 * kMinute, -kHour}}, 2 * kHour},
        {"set back an hour, then ninety minutes", videoWait, {{0, -kHour}, {90 * kMinute, -kHour}}, 90 * kMinute},
        {"two hours and a half", videoWait, {{150 * kMinute}}, 0},
        {"forty minutes, past midnight", window, {{40 * kMinute}}, 12 * kHour - 40 * kMinute},
        {"set back an hour, then half an hour", window, {{0, -kHour}, {30 * kMinute, -kHour}}, 12 * kHour},
        {"set back three hours, then two", window, {{0, -3 * kHour}, {2 * kHour, -3 * kHour}}, 12 * kHour},
        {"twelve hours and a half", window, {{12 * kHour + 30 * kMinute}}, 12 * kHour - 30 * kMinute},
        {"closed three days and an hour", window, {{3 * kSecondsPerDay + kHour, 0, Step::End::Quit}}, 11 * kHour},
        {"ten minutes, past midnight", videoOffer, {{10 * kMinute}}, 5 * kMinute},
        {"closed ten minutes, past midnight", videoOffer, {{10 * kMinute, 0, Step::End::Quit}}, 5 * kMinute},
        {"set back an hour", videoOffer, {{0, -kHour}}, 15 * kMinute},
        {"set back an hour, then seventy minutes", videoOffer, {{0, -kHour}, {70 * kMinute, -kHour}}, 5 * kMinute},
        {"twenty minutes", videoOffer, {{20 * kMinute}}, 0},
    };
    for (const auto& [name, countdown, steps, left] : kCases) {
        SCOPED_TRACE(format("%s: %s", countdown.name, name));
        for (const bool twin : {false, true}) {
            const TempFolder folder;
            Timestamp truth = fromLocalTime({.year = 2027, .month = 1, .day = 4, .hour = 23, .minute = 30});
            setClock(truth);
            open(folder);
            countdown.start();
            for (const Step& step : steps) {
                if (twin || step.end != Step::End::None) quit();
                truth += step.passes;
                advanceClock(static_cast<double>(step.passes));
                setClock(truth + step.offset);
                if (twin || step.end != Step::End::None) {
                    open(folder);
                    if (countdown.started) countdown.started();
                }
                countdown.read();
            }
            EXPECT_EQ(countdown.read(), left) << (twin ? "after a start" : "in play");
            quit();
        }
    }
}

}  // namespace
