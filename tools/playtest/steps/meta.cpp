// Following the tutorials outside the kitchen, and the tours of the title screen and the map's display.
#include "engine/scene/director.h"
#include "level/walkthrough.h"
#include "playtest/driver.h"
#include "playtest/registry.h"
#include "state/hint_gate.h"
#include "state/level_state.h"
#include "widgets/navigation.h"

using namespace engine;

namespace playtest {
namespace {

// Hidden steps draw nothing, and last no longer than this.
constexpr double kLongestPause = 8;

const Walkthrough* askingHint() {
    const auto* hint = find<Walkthrough>();
    return hint && (hint->tapTarget() || hint->asksForAnyTap()) ? hint : nullptr;
}

// Taps as the hint asks, and again should the screen still be locked.
void followHintStep() {
    if (!waitUntil([] { return askingHint() != nullptr; }, kLongestPause)) throw Failure("no hint asks for a tap");
    const int identity = HintIdentity;
    const Size screen = director().visibleSize();
    if (askingHint()->asksForAnyTap()) return tap({screen.width / 2, screen.height - 4});

    for (int tries = 0; tries < 10 && HintIdentity == identity; ++tries) {
        if (const Walkthrough* hint = askingHint(); hint && hint->tapTarget()) tap(*hint->tapTarget());
        waitUntil([identity] { return HintIdentity != identity; }, 0.5);
    }
    if (HintIdentity == identity) throw Failure("tapping where the hint points does nothing");
}

void visitEveryLoadingScreen() {
    launch();
    for (int truck = 1; truck <= kTruckCount; ++truck) {
        selectRunningTruck(truck);
        showLoadingScreen(director().mainLayer(), 1000, false);
    }
    // The visits after this one have always found no restaurant running.
    selectRunningTruck(kTruckCount + 1);
}

const Steps kSteps{
    {"follow", "[STEPS]", "taps where the hint on the screen asks, for that many of its steps",
     [](const Words& words) {
         for (int left = words.size() > 0 ? words.integer(0) : 1; left > 0; --left) followHintStep();
     }},
    {"hint", "", "prints the identity that a running hint lets the player tap, or none",
     [](const Words&) { print(isHintAvailable ? std::to_string(HintIdentity) : "none"); }},
};

const Tours kTours{{
    {"title and settings",
     "launch\n wait 2\n back\n back\n wait 1\n tapimage UITP_Setting.png\n wait 1\n"
     "press Social\n press Settings\n press \"Download All\"\n press Language\n wait 1"},
    {"loading screens", visitEveryLoadingScreen},
    {"map display",
     "launch\n map 1\n wait 2\n reach 3 5\n set N2KQ2Truck3.zip false\n host sign-in Ann\n wait 6\n map 3\n"
     "wait 3\n tapimage UITP_World.png\n wait 1"},
}};

}  // namespace
}  // namespace playtest
