// Steps that touch and type. Each then runs half a second, or what the script has set.
#include "engine/scene/input.h"

#include "playtest/driver.h"
#include "playtest/registry.h"

using namespace engine;

namespace playtest {
namespace {

void type(const Words& words) {
    // All the words go in as one string, in a single call, and the game runs only afterwards.
    input().typeText(words.joined());
    wait(gestureSettle());
}

void pressKey(const Words& words) {
    static const std::map<std::string, EditKey> kKeys{{"backspace", EditKey::Backspace}, {"delete", EditKey::Delete},
                                                      {"left", EditKey::Left},           {"right", EditKey::Right},
                                                      {"home", EditKey::Home},           {"end", EditKey::End},
                                                      {"enter", EditKey::Enter}};
    // The name is looked up before any key is sent, so an unknown one leaves the field untouched.
    const auto key = kKeys.find(words[0]);
    if (key == kKeys.end()) throw BadUsage("there is no key " + words[0]);
    // The presses follow one another with no frame run between them: "key backspace 3" sends
    // three, then settles once. A count of zero or less sends none but still settles.
    for (int times = words.has(1) ? words.integer(1) : 1; times > 0; --times) input().editKey(key->second);
    wait(gestureSettle());
}

void turnWheel(const Words& words) {
    // The point takes the first two words, so the notches are word 2; the sideways part stays
    // zero.
    input().wheel(words.point(0), {0, words.number(2)});
    wait(gestureSettle());
}

void settle(const Words& words) {
    constexpr double kLongest = 10;
    const double seconds = words.number(0);
    // Written as a negated range so that a value that is not a number is refused too, since every
    // comparison with it is false. Both ends, 0 and 10, are allowed.
    if (!(seconds >= 0 && seconds <= kLongest)) throw BadUsage("settle takes 0 to 10 seconds");
    // Stays in force for all later gestures until another settle changes it; this step itself runs
    // no time.
    setGestureSettle(seconds);
}

// Points take two words each, so "drag 10 20 30 40" goes from 10,20 to 30,40. The steps without a
// function of their own here leave the settling to the driver's gesture calls.
const Steps kSteps{
    {"settle", "SECONDS",
     "how long each later tap, drag, back, key, wheel or typing then runs before the next step: half a second at the "
     "start, so that two taps never make a double tap; less lets the frames just after a gesture be looked at",
     settle},
    {"tap", "X Y", "touches and lifts", [](const Words& w) { tap(w.point(0)); }},
    {"doubletap", "X Y", "taps twice in quick succession", [](const Words& w) { doubleTap(w.point(0)); }},
    {"drag", "X1 Y1 X2 Y2", "touches, moves and lifts", [](const Words& w) { drag(w.point(0), w.point(2)); }},
    {"wheel", "X Y NOTCHES", "turns the wheel, away from the player when positive", turnWheel},
    {"back", "", "presses the back key", [](const Words&) { back(); }},
    {"type", "TEXT...", "types into the field that has the focus", type},
    {"key", "NAME [TIMES]", "presses enter, backspace, delete, left, right, home or end", pressKey},
    {"press", "TEXT...", "taps the topmost visible label with that text", [](const Words& w) { press(w.joined()); }},
    {"tapimage", "NAME [N]", "taps the topmost visible sprite with that picture, or the Nth from the top",
     [](const Words& w) { tapImage(w[0], w.has(1) ? w.integer(1) : 1); }},
};

}  // namespace
}  // namespace playtest
