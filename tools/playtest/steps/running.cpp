// Steps that start the game and move its time and its window.
#include <cstdio>

#include "engine/platform/application.h"
#include "engine/platform/system.h"
#include "playtest/driver.h"
#include "playtest/registry.h"

using namespace engine;

namespace playtest {
namespace {

// The fields are checked as UTC first and read as local time only at the end, so the check itself
// does not depend on the machine's time zone.
void setLocalClock(const Words& words) {
    DateTime date;
    char more = 0;
    // The last %c catches trailing text: 2027-03-05T10:00:00 fills six fields, while the same text
    // with a Z after it fills seven and is refused.
    const int fields = std::sscanf(words[0].c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &date.year, &date.month, &date.day,
                                   &date.hour, &date.minute, &date.second, &more);
    // A field out of range carries over into the next, which shows on the way back.
    const DateTime back = utcTime(fromUtcTime(date));
    // Seconds need no test of their own, since 10:00:75 comes back as 10:01:15 and the minute
    // differs. In the same way February 30 comes back as a day in March.
    if (fields != 6 || back.month != date.month || back.day != date.day || back.hour != date.hour ||
        back.minute != date.minute) {
        throw BadUsage("a time looks like 2027-03-05T10:00:00");
    }
    setClock(fromLocalTime(date));
}

void waitSeconds(const Words& words) {
    // Zero passes; only a negative number is refused, before any time is run.
    if (words.number(0) < 0) throw BadUsage("the game does not run backwards");
    wait(words.number(0));
}

// Each row holds the word, its arguments, the help text and the function to run. Apart from this
// table, nothing here ties a step's word to its code.
const Steps kSteps{
    {"launch", "", "starts the game and runs until the title screen is up", [](const Words&) { launch(); }},
    {"start", "", "starts the game and stays on the splash", [](const Words&) { session().start(); }},
    {"wait", "SECONDS", "runs the game", waitSeconds},
    {"clock", "YYYY-MM-DDTHH:MM:SS", "sets the local wall clock, which runs with game time", setLocalClock},
    {"skip", "SECONDS", "moves the wall clock and runs no frame", [](const Words& w) { advanceClock(w.number(0)); }},
    {"screen", "WIDTH HEIGHT", "resizes the window; the next scene is laid out for it",
     [](const Words& w) {
         session().setScreen({w.integer(0), w.integer(1)});
     }},
    {"minimise", "", "sends the game to the background",
     [](const Words&) { session().application().enterBackground(); }},
    {"restore", "", "brings it back", [](const Words&) { session().application().enterForeground(); }},
    {"unfocus", "", "another window takes the focus", [](const Words&) { setWindowHasFocus(false); }},
    {"focus", "", "the game's window has it again", [](const Words&) { setWindowHasFocus(true); }},
};

}  // namespace
}  // namespace playtest
