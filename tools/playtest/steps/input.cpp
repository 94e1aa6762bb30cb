// Steps that touch and type. Each then runs half a second.
#include "engine/scene/input.h"

#include "playtest/driver.h"
#include "playtest/registry.h"

using namespace engine;

namespace playtest {
namespace {

void type(const Words& words) {
    input().typeText(words.joined());
    wait(kSettleSeconds);
}

void pressKey(const Words& words) {
    static const std::map<std::string, EditKey> kKeys{{"backspace", EditKey::Backspace}, {"delete", EditKey::Delete},
                                                      {"left", EditKey::Left},           {"right", EditKey::Right},
                                                      {"home", EditKey::Home},           {"end", EditKey::End},
                                                      {"enter", EditKey::Enter}};
    const auto key = kKeys.find(words[0]);
    if (key == kKeys.end()) throw BadUsage("there is no key " + words[0]);
    for (int times = words.has(1) ? words.integer(1) : 1; times > 0; --times) input().editKey(key->second);
    wait(kSettleSeconds);
}

void turnWheel(const Words& words) {
    input().wheel(words.point(0), {0, words.number(2)});
    wait(kSettleSeconds);
}

const Steps kSteps{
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
