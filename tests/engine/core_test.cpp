/*
 * Checks the engine's basic services: text formatting, whole numbers, background jobs, random
 * draws and the game clock. The first two are plain functions of their arguments, while workers,
 * random sequences and clock keep state for the whole process. Tests of random draws therefore
 * seed first, and the clock test sets both time and zone. A job runs on another thread and returns
 * a function, which poll later calls on the thread of the game.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/whole_number.h"
#include "engine/core/workers.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Format, PrintsAsPrintfDoes) {
    EXPECT_EQ(format("%s%d_%lld", std::string("Truck"), -3, 1LL << 40), "Truck-3_1099511627776");
    EXPECT_EQ(format("%02d:%2d|%-3d|%+d %x", 5, 7, 1, 2, 255), "05: 7|1  |+2 ff");
    EXPECT_EQ(format("%.1f MB, %.0f%%, %c", 2.54f, 99.6, 'A'), "2.5 MB, 100%, A");
    // An unnumbered conversion goes on after the last numbered one: following %1$d, %4s takes "b"
    // and %.2s takes "x", and "long" is left over.
    EXPECT_EQ(format("%2$s %1$d %4s|%.2s", 1, "b", "x", "long"), "b 1    b|x");
}

TEST(Format, SurvivesPatternsThatDoNotMatchTheirArguments) {
    // The argument's own type decides how it is printed, so a wrong letter cannot make it be read
    // as something else.
    EXPECT_EQ(format("%s of %d", 3, "five"), "3 of five");
    EXPECT_EQ(format("%d %.1f %s", 2.9, 4, 0.5), "2 4.0 0.5");
    EXPECT_EQ(format("%d and %s and %9$d", 1), "1 and %s and %9$d");
    // With C's printf, "% d" is a conversion with a space flag and would swallow the 1. Here it
    // stays text, as do %n and a percent sign at the end.
    EXPECT_EQ(format("50% discount %n %", 1), "50% discount %n %");
    // 1e308 alone has 309 digits before the point, so the limit holds only if the huge width and
    // precision are cut down.
    EXPECT_LT(format("%99999999999.99999999999f", 1e308).size(), 1000);
}

TEST(Format, FirstCharactersCountsCharactersNotBytes) {
    // The "ä" takes two bytes, so four characters are five bytes here; cutting at four bytes would
    // lose the last letter.
    EXPECT_EQ(firstCharacters("Käsespätzle", 4), "Käse");
    EXPECT_EQ(firstCharacters("日本語", 2), "日本");
    EXPECT_EQ(firstCharacters("ab", 5), "ab");
    EXPECT_EQ(firstCharacters("ab", 0), "");
}

// A character is counted with the marks on it, and a few of them are all it keeps: the rest only pile up.
TEST(Format, FirstCharactersKeepsAFewMarksOnEachCharacter) {
    const auto repeat = [](std::string_view text, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += text;
        return out;
    };
    const std::string below = "\u0347", acute = "\u0301", dot = "\u0323", hat = "\u0302";
    const struct {
        std::string text;
        std::size_t count;
        std::string kept;
    } cases[] = {
        {"x" + repeat(below, 299), 300, "x" + repeat(below, kMostMarksOnACharacter)},
        {repeat("x" + repeat(below, 9), 3), 2, repeat("x" + repeat(below, 4), 2)},
        {"e" + dot + hat + "t", 2, "e" + dot + hat + "t"},  // Vietnamese, decomposed
        {"\u0915\u094D\u0937\u093F", 2, "\u0915\u094D\u0937\u093F"},
        {repeat(acute, 10) + "ab", 1, repeat(acute, kMostMarksOnACharacter) + "a"},
        {"a\xff\xfe" + acute + "b", 3, "a\xff\xfe" + acute},
    };
    // Marks do not use up the count: x with 299 of them is one character. Marks before any letter
    // are trimmed but not counted, and each invalid byte counts as a character that can carry
    // marks. The second case spells the limit out as 4, so it has to change along with the
    // constant.
    for (const auto& [text, count, kept] : cases) EXPECT_EQ(firstCharacters(text, count), kept) << text;
}

// Read with atoi, 99999999999 would wrap to 1215752191, and "12abc" and "abc" would read as 12 and 0.
TEST(WholeNumber, IsTheWholeTextAndWithinTheRangeOfItsType) {
    EXPECT_EQ(parseWhole<int>("-2147483648"), INT_MIN);
    EXPECT_EQ(parseWhole<int>("2147483647"), INT_MAX);
    EXPECT_EQ(parseWhole<std::int64_t>("99999999999"), 99999999999);
    for (const char* damaged : {"2147483648", "99999999999", "", "-", "12abc", " 12", "+12", "1.5", "abc"}) {
        EXPECT_EQ(parseWhole<int>(damaged), std::nullopt) << damaged;
    }
    EXPECT_EQ(narrowWhole<int>(std::int64_t{INT_MAX}), INT_MAX);
    EXPECT_EQ(narrowWhole<int>(std::int64_t{INT_MAX} + 1), std::nullopt);
    // A plain cast would turn -1 into 4294967295; the sign has to be checked before converting.
    EXPECT_EQ(narrowWhole<unsigned>(-1), std::nullopt);
}

TEST(Workers, AnswersComeOnTheCallingThreadWhenPolledAndNotAfterACancel) {
    const std::thread::id game = std::this_thread::get_id();
    std::vector<int> answered;
    for (int job = 0; job < 20; ++job) {
        workers::run([&answered, job, game] {
            const bool elsewhere = std::this_thread::get_id() != game;
            return std::function<void()>([&answered, job, elsewhere, game] {
                EXPECT_TRUE(elsewhere);
                EXPECT_EQ(std::this_thread::get_id(), game);
                answered.push_back(job);
            });
        });
    }
    // Jobs may well have finished by now, but no answer is delivered before a poll.
    EXPECT_TRUE(answered.empty());
    while (answered.size() < 20) workers::poll();
    // Jobs finish in any order, so the answers are sorted before their ends are compared.
    std::ranges::sort(answered);
    EXPECT_EQ(answered.front(), 0);
    EXPECT_EQ(answered.back(), 19);

    answered.clear();
    workers::run([&] { return std::function<void()>([&] { answered.push_back(1); }); });
    // The job may be waiting, running or done at this moment, and its answer has to be dropped in
    // each case.
    workers::cancelAll();
    workers::poll();
    EXPECT_TRUE(answered.empty());
}

// Quitting waited for a picture being decoded, which could take minutes, before it saved the game.
TEST(Workers, ACancelDoesNotWaitForARunningJobAndItsAnswerNeverComes) {
    std::atomic<bool> started = false;
    std::atomic<bool> released = false;
    std::atomic<bool> releasedInTime = false;
    std::atomic<bool> finished = false;
    // No atomic is needed, as an answer would run in poll on this same thread.
    bool answered = false;
    workers::run([&] {
        started = true;
        // The wait is bounded so that a cancel that blocks on the job fails the test instead of
        // hanging it: after some five seconds the job gives up and releasedInTime stays false.
        for (int waited = 0; waited < 5000 && !released; ++waited) std::this_thread::sleep_for(1ms);
        releasedInTime = released.load();
        std::function<void()> answer = [&answered] { answered = true; };
        finished = true;
        return answer;
    });
    while (!started) std::this_thread::yield();
    workers::cancelAll();
    released = true;
    while (!finished) std::this_thread::yield();
    // The job sets finished just before it returns, so its answer may reach the queue a little
    // later. Polling for about 100 ms gives a wrongly kept one time to show.
    for (int polled = 0; polled < 100; ++polled) {
        workers::poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(releasedInTime);
    EXPECT_FALSE(answered);
}

TEST(Random, CoversItsRangeAndRepeatsForASeed) {
    seedRandom(7);
    std::set<int> seen;
    // The bounds may come in either order and both are included.
    for (int i = 0; i < 200; ++i) seen.insert(randomInt(2, -2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_EQ(randomBelow(0), 0);

    seedRandom(7);
    // This range holds 2^32 values, one more than a 32-bit unsigned can count, so its size must
    // not be computed in that type.
    const int first = randomInt(INT_MIN, INT_MAX);
    seedRandom(8);
    EXPECT_NE(randomInt(INT_MIN, INT_MAX), first);
    seedRandom(7);
    EXPECT_EQ(randomInt(INT_MIN, INT_MAX), first);
}

// The sequence of looks repeats for a seed too, yet is not play's, and draws from it leave play's where it was.
TEST(Random, LooksDrawApartFromPlay) {
    const auto draws = [](auto draw) {
        std::vector<int> drawn(8);
        for (int& each : drawn) each = draw(INT_MIN, INT_MAX);
        return drawn;
    };
    seedRandom(7);
    const auto play = draws(randomInt);
    seedRandom(7);
    const auto looks = draws(lookInt);
    EXPECT_NE(looks, play);
    // Seeding restarted both sequences, and eight looks were drawn since. Play still begins at its
    // first number, so the two share no state.
    EXPECT_EQ(draws(randomInt), play);
    seedRandom(7);
    EXPECT_EQ(draws(lookInt), looks);
    seedRandom(8);
    EXPECT_NE(draws(lookInt), looks);
}

TEST(Random, ShufflesEvenly) {
    seedRandom(1);
    std::map<std::string, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::string cards = "abc";
        shuffle(cards);
        ++orders[cards];
    }
    EXPECT_EQ(orders.size(), 6);
    // Six orders share 6000 shuffles, 1000 each. Swapping every card with any of the three places
    // would give 4 or 5 of 27 paths to an order, about 889 or 1111, which the margin of 100
    // rejects.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 100) << order;
}

TEST(Clock, RunsWithGameTimeInTheLocalZone) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // The C library takes up a changed TZ reliably only after tzset, so it follows the reset below
    // as well.
    tzset();
    setClock(fromLocalTime({2027, 3, 28, 1, 59, 0}));
    EXPECT_EQ(utcTime().hour, 0);
    // These frames add up to 60 s, from 1:59 to the moment when summer time skips the hour from 2
    // to 3. Local time thus reads 3:00 on a Sunday, weekday 0, and day 86 of the year counted from
    // 0.
    for (int frame = 0; frame < 3600; ++frame) advanceClock(1.0f / 60);
    EXPECT_THAT(localTime(), testing::FieldsAre(2027, 3, 28, 3, 0, 0, 0, 86));
    EXPECT_EQ(fromLocalTime(localTime()), now());
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace engine
