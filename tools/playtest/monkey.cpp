/*
 * Plays the running game at random until the time is up, and turns to a systematic search when
 * nothing changes for too long. Each round first notes the place, made of the screens and the
 * current hint, then makes one weighted random move or, after 90 seconds in the same place, tries
 * inputs in turn until one changes it. The place and the time of arrival are shared: play() reads
 * the time to judge its patience, and the search uses look() to learn whether an input did
 * anything. A search that finds no way out ends the run with a picture and a Failure.
 */
#include "playtest/monkey.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "host/desktop_host.h"
#include "level/walkthrough.h"
#include "meta/prompts/exit_game.h"
#include "online/bridge.h"
#include "playtest/autoplay/trial.h"
#include "playtest/driver.h"
#include "playtest/registry.h"
#include "restaurants/kit/kitchen.h"
#include "state/hint_gate.h"
#include "widgets/loading_screen.h"
#include "widgets/tap_layer.h"

using namespace engine;

namespace playtest {
namespace {

// After this long in one place, luck gives way to method.
constexpr double kPatienceSeconds = 90;
constexpr float kGridStep = 40;
constexpr float kLargestButton = 420;
// Longer than any press that something waits for, such as a lesson's or the ring of a build-up object.
constexpr float kLongestHold = 4;

constexpr const char* kThingsToType[] = {"Ann",
                                         "a",
                                         "   ",
                                         "%s%n%d",
                                         "'; DROP TABLE x;--",
                                         "../../up",
                                         "Heart Sent",
                                         "日本語のなまえ",
                                         "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr int kClockJumps[] = {5 * kSecondsPerMinute, kSecondsPerHour,  5 * kSecondsPerHour, kSecondsPerDay,
                               9 * kSecondsPerDay,    -kSecondsPerHour, -2 * kSecondsPerDay};

// The middles of the pictures on the topmost popup, or on the screen when there is none.
std::vector<Vec2> likelyButtons() {
    const Node* popup = findTopmost([](Node& node) {
        const auto* layer = dynamic_cast<TapLayer*>(&node);
        return layer && layer->isModal() && layer->isShown();
    });
    std::vector<Vec2> points;
    for (const Node* node : nodesOnShow()) {
        // Climbs until it meets the popup or runs out of parents. Without a popup both pointers
        // end up null and compare equal, so every node on show belongs.
        const Node* above = node;
        while (above && above != popup) above = above->parent();
        const Rect box = node->worldBox();
        // The width limit leaves out large pictures such as backdrops, whose middles say little
        // about where a button is.
        if (above == popup && dynamic_cast<const Sprite*>(node) && box.size.width < kLargestButton) {
            points.push_back(box.center());
        }
    }
    return points;
}

// Waits again after letting go, so that the effect can show before the caller looks for a change.
void hold(Vec2 point) {
    input().touchBegan(point);
    wait(kLongestHold);
    input().touchEnded(point);
    wait(kSettleSeconds);
}

// The names come out sorted and without repeats, as they are kept in a set. When play() throws,
// none are printed.
void runMonkey(const Words& words) {
    Monkey monkey(session().settings().seed);
    monkey.play(words.number(0));
    for (const std::string& screen : monkey.screensSeen()) print(screen);
}

const Steps kSteps{{"monkey", "MINUTES", "plays at random for that long and prints the screens it saw", runMonkey}};
const Commands kCommands{
    {"monkey", "MINUTES", "plays at random from the profile's progress; fails on a screen that no input leaves",
     [](const Words& words) {
         // The Session has to exist before the launch. Its end() saves and checks the written
         // keys, so a run that got through all its moves can still fail here.
         Session game;
         launch();
         runMonkey(words);
         game.end();
     }},
};

}  // namespace

void Monkey::play(double minutes) {
    // Measured on the director's time, and only between moves, so the last move may run past the
    // end.
    const double end = director().time() + minutes * kSecondsPerMinute;
    while (director().time() < end) {
        // The first call always sets the arrival time, because place_ starts out empty and a noted
        // place never is.
        look();
        if (director().time() - arrivedAt_ > kPatienceSeconds) {
            // Comes back only after the place has changed, which also starts the patience afresh;
            // otherwise it throws.
            tryEverything();
        } else {
            move();
        }
        // Drawing is code too.
        if (chance(10)) recordFrame(renderer_, session().settings().screen);
    }
}

void Monkey::move() {
    struct Move {
        int weight;
        void (Monkey::*make)();
    };
    // The weights are shares of their sum, 188, and need not make 100: a plain tap comes up about
    // three times in four. A new move needs only a row here.
    static constexpr Move kMoves[] = {
        {140, &Monkey::tapSomething}, {24, &Monkey::tapInAHurry}, {12, &Monkey::dragOrScroll}, {2, &Monkey::jumpClock},
        {2, &Monkey::leaveTheWindow}, {2, &Monkey::upsetTheHost}, {6, &Monkey::cookProperly},
    };
    // In the other 30 cases of 100 the usual moves follow, so a text field can also be tapped away
    // or left.
    if (input().wantsText() && chance(70)) return type();
    // Leaving the game would end the run.
    if (find<KQExitGame>() || chance(4)) return back();
    if (chance(4)) return wait(random_.real(0.5f, 4));

    int total = 0;
    for (const Move& one : kMoves) total += one.weight;
    // With 150 drawn, the first row leaves 10 and the second -14, so tapInAHurry is made. Drawing
    // from 1 rather than 0 gives each row exactly its weight: 140 still falls to the first.
    int drawn = random_.between(1, total);
    for (const Move& one : kMoves) {
        if ((drawn -= one.weight) <= 0) return (this->*one.make)();
    }
}

Vec2 Monkey::anyPoint() {
    const Size screen = director().visibleSize();
    return {random_.real(0, screen.width), random_.real(0, screen.height)};
}

Vec2 Monkey::pointOfInterest() {
    const std::vector<Vec2> points = likelyButtons();
    // Some taps go astray on purpose, to reach what is touched but is not a small sprite.
    if (points.empty() || chance(15)) return anyPoint();
    return points[random_.between(0, static_cast<int>(points.size()) - 1)];
}

void Monkey::tapSomething() {
    tap(pointOfInterest(), random_.real(0.05f, 0.7f));
}

// The same button again, or another, before the first has acted.
void Monkey::tapInAHurry() {
    Vec2 point = pointOfInterest();
    // Asks before each tap whether the question about leaving has come up, since the next tap of
    // the burst could answer it.
    for (int taps = random_.between(2, 4); taps > 0 && !find<KQExitGame>(); --taps) {
        tap(point, random_.real(0, 0.25f));
        if (chance(40)) point = pointOfInterest();
    }
}

void Monkey::dragOrScroll() {
    const Vec2 from = pointOfInterest();
    // Of 100 calls about 60 drag, 20 turn the wheel and 20 press for long.
    if (chance(60)) return drag(from, anyPoint());
    if (chance(50)) return input().wheel(from, {0, random_.between(-6, 6)});
    input().touchBegan(from);
    wait(random_.real(0.5f, kLongestHold));
    // Either way the touch that began above is finished, so no finger stays down for the next
    // move.
    chance(80) ? input().touchEnded(from) : input().touchCancelled();
}

void Monkey::type() {
    input().typeText(kThingsToType[random_.between(0, std::size(kThingsToType) - 1)]);
    input().editKey(chance(60) ? EditKey::Enter : EditKey::Backspace);
    wait(0.2);
}

void Monkey::jumpClock() {
    // Some of the jumps go backwards, as when a player sets the clock of the device back.
    advanceClock(kClockJumps[random_.between(0, std::size(kClockJumps) - 1)]);
}

void Monkey::leaveTheWindow() {
    // The two calls belong together: input made between them would reach a game in the background.
    // The clock may jump in between, as for a player who returns days later.
    session().application().enterBackground();
    wait(random_.real(0.1f, 3));
    if (chance(30)) jumpClock();
    session().application().enterForeground();
}

void Monkey::upsetTheHost() {
    if (chance(25)) desktopHost().failNextWrite();
    // Drawn anew on each call, so a later one can bring the connection back.
    desktopHost().setOnline(chance(80));
}

void Monkey::cookProperly() {
    if (!Kitchen::running()) return;
    // The automatic player counts on the kitchen staying, so whatever was tapped last has to show its effect first.
    wait(1);
    // The kitchen may have closed during the wait, so it is asked for again. A second screen or a
    // loading screen would be in the way of the automatic player, and the move is then skipped.
    if (!Kitchen::running() || screens().size() > 1 || find<KQLoadingScreen>()) return;
    Player(tacticsToTry().front()).playShift(random_.real(5, 150));
}

bool Monkey::look() {
    // The hint is part of the place so that a lesson going on to its next hint counts as a change,
    // even while the screens stay the same.
    std::string place = format("hint %d on", isHintAvailable ? HintIdentity : -1);
    for (const std::string& screen : screens()) {
        seen_.insert(screen);
        place += " " + screen;
    }
    // Leaves the arrival time alone, so that it tells how long nothing has changed.
    if (place == place_) return false;
    place_ = place;
    arrivedAt_ = director().time();
    return true;
}

void Monkey::tryEverything() {
    // Makes one input and reports whether the place is another one since the last look. Every try
    // goes through here, so place_ is up to date when the next is judged.
    const auto leaves = [this](auto input) {
        input();
        return look();
    };
    // Going back is tried first, then doing nothing for a while, in case the screen moves on by
    // itself.
    if (leaves(back) || leaves([] { wait(15); })) return;
    // A lesson may ask for a long press where it points.
    if (const auto* hint = find<Walkthrough>(); hint && hint->tapTarget()) {
        const Vec2 point = *hint->tapTarget();
        if (leaves([=] { hold(point); })) return;
    }
    for (const Vec2 point : likelyButtons()) {
        // The three gestures are tried in this order at each point, and the first that changes the
        // place stops the search. The points remain those of the place where the search began.
        if (leaves([=] { tap(point); }) || leaves([=] { doubleTap(point); }) || leaves([=] { hold(point); })) return;
    }
    const Size screen = director().visibleSize();
    // Taps the middle of each cell of a grid. A visible size of 1136 by 640 gives x from 20 to
    // 1100 and y from 20 to 620: 28 by 16 taps.
    for (float x = kGridStep / 2; x < screen.width; x += kGridStep) {
        for (float y = kGridStep / 2; y < screen.height; y += kGridStep) {
            if (leaves([=] { tap({x, y}); })) return;
        }
    }
    // The seed in the name keeps runs with different seeds from overwriting each other's picture.
    const std::string picture = format("stuck-%d.png", session().settings().seed);
    shot(picture);
    throw Failure(format("no input leaves this screen (%s); see %s", place_, picture));
}

}  // namespace playtest
