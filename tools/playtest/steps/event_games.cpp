// The events that are games of their own: a player for the mini game, and the tours of their screens.
#include <algorithm>

#include "engine/core/format.h"
#include "events/mini_game/food_panel.h"
#include "events/mini_game/guest.h"
#include "events/mini_game/play_area.h"
#include "playtest/driver.h"
#include "playtest/registry.h"

using namespace engine;

namespace playtest {
namespace {

// A quick person's pace.
constexpr double kSecondsPerTap = 0.6;

MiniGame_PlayArea& playArea() {
    auto* area = find<MiniGame_PlayArea>();
    if (!area) throw Failure("the mini game is not open");
    return *area;
}

bool isWanted(int food) {
    return std::ranges::any_of(playArea().guests(), [food](const MiniGameGuest* guest) {
        return std::ranges::count(guest->wantedFoods(), food) > 0;
    });
}

// Taps a food that somebody wants, or one that nobody does. False when there is none.
bool tapFood(bool wanted) {
    const MiniGameFoodPanel& panel = playArea().foodPanel();
    for (const int food : panel.visibleFoods()) {
        const Vec2 point = panel.child(food)->worldBox().center();
        if (isWanted(food) != wanted || !panel.foodAt(point)) continue;
        tap(point, 0);
        return true;
    }
    return false;
}

bool playIsOpen() {
    return screens().size() == 1;
}

// It pauses between taps, but stops on the frame that the result popup opens, so that a script sees its first frame.
void serveFoods(const Words& words) {
    for (int taps = 0; playIsOpen() && (!words.has(0) || taps < words.integer(0));
         waitUntil([] { return !playIsOpen(); }, kSecondsPerTap)) {
        if (tapFood(true)) ++taps;
    }
}

// The start of a script that opens an event from its thumb.
std::string openEvent(const char* icon) {
    return format("launch\n reach 9 1\n map 1\n wait 2\n tapimage AllEventListScroll_Icon%s.png\n wait 1\n", icon);
}

const Steps kSteps{
    {"minigame", "[FOODS]",
     "serves that many foods in the mini game, or plays it to its end: to the first frame of its result popup",
     serveFoods},
    {"wrongfood", "", "taps a food of the mini game that nobody wants",
     [](const Words&) {
         if (!tapFood(false)) throw Failure("every food is wanted");
     }},
};

const Tours kTours{{
    {"mini game",
     "launch\n reach 3 1\n map 1\n wait 2\n tapimage MG_Button1.png\n wait 1\n press Play\n"
     "wait 2\n press Skip\n wait 1\n wrongfood\n minigame\n wait 7"},
    {"blossom plant", openEvent("BPEvent") + "set BPEventFlowerScore 10\n press Start\n wait 1\n"
                                             "tapimage BPE_PAGiftBox2_0.png 4\n wait 8\n press Collect\n wait 2\n"
                                             "tapimage BPE_PAInfoBTN.png"},
    {"roll the dice", openEvent("RDEvent") + "tapimage RDE_InfoBTN.png\n wait 2\n back\n wait 1\n press Roll\n wait 9"},
    {"pick a plate", openEvent("PPEvent") + "press \"Free Play\"\n wait 1\n tapimage PPE_ClosePlate2.png\n wait 3\n"
                                            "press Exit\n wait 1\n press \"Exit & Claim\""},
    {"market",
     openEvent("MEvent") + "press Play\n wait 1\n tapimage MEventOrderBox.png\n wait 3\n tapimage RDE_InfoBTN.png"},
}};

}  // namespace
}  // namespace playtest
