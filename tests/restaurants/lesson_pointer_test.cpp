// Every kitchen's lessons. Begun on a kitchen that is already at work and put away for a while at each step, the hand
// and the tap that a step asks for stand on its station at every frame, wherever the station moves meanwhile. Met as
// a player meets them, each step seats, says and points as its kitchen has it, and on every screen leaves what it asks
// to tap in sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "engine/io/store.h"
#include "engine/platform/application.h"
#include "engine/platform/system.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "level/hint/hint_hand.h"
#include "level/pa_top_panel.h"
#include "level/referee/seats.h"
#include "level/walkthrough.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/progress.h"
#include "playtest/session.h"
#include "restaurants/catalog_trucks.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/kit/kitchen_tutorial.h"
#include "state/hint_gate.h"
#include "state/level_state.h"
#include "state/progress.h"
#include "widgets/hint_speech.h"

using namespace engine;

namespace {

// Away from the game for 1 to 5 seconds, one more at each step.
constexpr int kLongestAbsence = 5;
// A step whose station is busy gives way in this time, and a hidden one ends in it.
constexpr double kLongestStep = 8;
// Bounds the walk through one level, so a lesson that keeps asking ends the test instead of
// running on. The walk must finish below this number: 39 tapped steps pass, while a fortieth
// brings the count to 40 and fails the check after the loop.
constexpr int kMostSteps = 40;
// Together with the wait between tries this gives a busy station 10 x 0.5 = 5 seconds to accept
// the tap before the step is reported as stuck.
constexpr int kTries = 10;
constexpr double kBetweenTries = 0.5;
// The drift allowed in the tap's offset from its station, measured as a straight distance and not
// per axis. A drift of exactly 0.5 still passes, since only a larger one is a fault.
constexpr float kGive = 0.5f;
// The fingertip stands off the point that it taps by no more than this, as it swings to press it.
constexpr float kHandReach = 30;
// The speech popup's heading, above what the chef says.
constexpr std::string_view kChef = "Chef";
// A step's speech has popped in by then.
constexpr double kSpeechPopsIn = 1;

// Finds the walkthrough in the running game and accepts it only when it hangs directly from the
// kitchen, so one shown under another parent is not mistaken for a lesson. The answer is null
// whenever there is no such hint, and callers have to look it up afresh instead of keeping the
// pointer across frames.
const Walkthrough* lessonHint() {
    const auto* hint = playtest::find<Walkthrough>();
    return hint && hint->parent() == &playtest::kitchen() ? hint : nullptr;
}

// Looks at each frame of a lesson: what a step asks to tap stays as far from its station as at first and within it,
// and the hand stays at it. Each look says what is wrong, if anything.
class PointerWatch {
public:
    // Checks one frame, in order: the tap against its offset from the station, the tap against the
    // station's box, then the finger against the tap. The first fault found is returned and the
    // later checks are skipped for that frame. An empty string means that nothing was wrong or
    // that there was nothing to check.
    std::string look() {
        const Walkthrough* hint = lessonHint();
        // The station is looked up only while a lesson is on and its hint has a tap target.
        // HintIdentity is the number of the station that the current step asks for, and it is read
        // here at each frame because it changes from step to step.
        const Station* station =
            hint && hint->tapTarget() && isHintAvailable ? playtest::kitchen().station(HintIdentity) : nullptr;
        // With no station to compare against, the frame counts as faultless. Forgetting the offset
        // here is what lets the next step set its own: without it, a step that taps 30 above its
        // station would be measured against the offset of the step before.
        if (!station) {
            // The next step settles before it asks for a tap.
            offset_.reset();
            return {};
        }
        // Both points are in world coordinates, so their difference stays the same when the
        // station moves and the tap follows it.
        const Vec2 at = *hint->tapTarget();
        const Vec2 offset = at - station->worldPosition();
        // The first frame of a step sets the measure for the rest. Say the station is at 100 200
        // and the tap at 100 230, which gives an offset of 0 30. If the station slides to 140 200,
        // the tap has to be at 140 230. Left behind at 100 230 it has an offset of -40 30, which
        // is 40 away from the first one and a fault.
        if (!offset_) offset_ = offset;
        if (offset.distanceTo(*offset_) > kGive) {
            return format("the tap at %.0f %.0f stands %.0f %.0f from station %d, which it first stood %.0f %.0f from",
                          at.x, at.y, offset.x, offset.y, HintIdentity, offset_->x, offset_->y);
        }
        // A station of no size of its own is tapped by its parts.
        const Rect box = station->worldBox();
        // Both sides have to be above zero for the box to mean anything. With either of them at
        // zero this check is passed over, and the offset and the hand are still checked.
        if (box.size.width > 0 && box.size.height > 0 && !box.contains(at)) {
            return format("the tap at %.0f %.0f misses station %d at %.0f %.0f %.0f %.0f", at.x, at.y, HintIdentity,
                          box.left(), box.bottom(), box.right(), box.top());
        }
        const auto* hand = playtest::find<HintHand>();
        // A hand that is missing or not on show is no fault in itself. The two checks on the tap
        // have already run by this point, so they hold for steps without a hand as well.
        if (!hand || !playtest::isOnShow(*hand)) return {};
        // The hand's first child is measured as the finger, not the whole hand node. The hand
        // therefore needs at least one child, and its order of children matters here.
        const Rect finger = hand->children().front()->worldBox();
        // The gap between the tap and the finger's box along x, which is zero when the tap lies
        // between the left and right edges. For a box from 110 to 150 and a tap at 90, the three
        // values are 20, 0 and -60, so the gap is 20. The line below does the same for y.
        const float across = std::max({finger.left() - at.x, 0.f, at.x - finger.right()});
        const float up = std::max({finger.bottom() - at.y, 0.f, at.y - finger.top()});
        // The two gaps make the shortest distance from the tap to the box. Gaps of 20 and 20 give
        // about 28.3 and pass, while 20 and 25 give about 32 and fail. A tap inside the box is at
        // distance 0.
        if (std::hypot(across, up) > kHandReach) {
            return format("the hand at %.0f %.0f %.0f %.0f is away from the tap at %.0f %.0f on station %d",
                          finger.left(), finger.bottom(), finger.right(), finger.top(), at.x, at.y, HintIdentity);
        }
        return {};
    }

private:
    // Where the current step's tap first stood relative to its station. It is empty until a step
    // asks for a tap, and assigning a fresh PointerWatch empties it too.
    std::optional<Vec2> offset_;
};

// Each step of a kitchen's lessons that asks for a tap, in the order they come: the station that takes the tap, what
// the chef says meanwhile (nothing, where the speech stays away), how far from the station's point the hand taps and
// where a customer sits down for it.
struct Said {
    // Compared with HintIdentity at the moment the step is ready for its tap.
    int station;
    // A view into a string literal, which lives as long as the program, so the table can hold it
    // without a copy. An entry built from a temporary string would be left dangling.
    std::string_view words;
    Vec2 offset{};
    // The customer who sits down for this step.
    int seat = kNoSeat;
};
// Holds the expected steps by kitchen number, built at the first call and shared by reference
// afterwards. A kitchen's rows run through its lesson levels in the order that lessonLevels()
// gives, with no mark between levels. Two steps in a row on one station need two rows, as station
// 10 has in kitchen 22. The row {14, {}, {0, 15}, 2} expects station 14, no words, a tap 15 above
// the station's point and a new customer at place 2.
const std::map<int, std::vector<Said>>& lessonsSaid() {
    static const std::map<int, std::vector<Said>> said = {
        {1, {{8, "Customer wants a Sweet Cake. Let's get cooking!", {}, 0}, {9, {}}, {17, {}}, {5, {}, {}, 2}}},
        {2,
         {{22, "Customer wants a Ham Burger. Let's get cooking!", {}, 3},
          {21, {}},
          {25, {}},
          {28, {}},
          {5, {}, {}, 0},
          {12, {}, {}, 3},
          {13, {}},
          {15, {}},
          {18, {}}}},
        {3,
         {{21, "Customer wants Ribs. Let's get cooking!", {}, 0},
          {24, {}},
          {27, {}},
          {4, "Customer wants a Charlotte Cake. Let's get cooking!", {}, 3},
          {7, {}},
          {10, {}},
          {14, {}, {0, 15}, 2}}},
        {4,
         {{17, "Customer wants a Chicken. Let's get cooking!", {0, 50}, 0},
          {20, {}},
          {23, {}},
          {8, {}, {}, 3},
          {11, {}},
          {14, {}}}},
        {5,
         {{13, "Customer wants a Puff Pastry. Let's get cooking!", {0, 30}, 3},
          {17, {}},
          {21, {}},
          {5, "Customer wants a Christmas Punch!", {}, 1}}},
        {6,
         {{4, "Customer wants a Waffle. Let's get cooking!", {}, 3},
          {7, {}},
          {10, {}},
          {31, {}, {}, 2},
          {13, "Customer wants a Sizzler. Let's get cooking!", {0, 30}, 0},
          {17, {}},
          {20, {}},
          {13, "Customer wants a Sizzler with rice. Let's get cooking!", {0, 30}, 0},
          {17, {}},
          {16, {}, {-10, 10}},
          {15, {}},
          {20, {}},
          {26, "Customer wants a Jelly. Let's get cooking!", {}, 3},
          {27, {}}}},
        {7,
         {{8, "Customer wants an Omelette. Let's get cooking!", {}, 0},
          {11, {}},
          {14, {}},
          {27, "Customer wants a Soup!", {}, 3},
          {17, "Customer wants a Sausage. Let's get cooking!", {}, 3},
          {20, {}},
          {23, {}}}},
        {8,
         {{21, "Customer wants a Chicken. Let's get cooking!", {}, 0},
          {25, {}},
          {22, {}},
          {28, {}},
          {5, {}, {0, 48}, 2},
          {12, "Customer wants Noodles. Let's get cooking!", {0, 30}, 3},
          {15, {}},
          {18, {}},
          {8, "Customer wants an Ice Cream. Let's get cooking!", {}, 0},
          {9, {}, {0, 44}}}},
        {9,
         {{14, "Customer wants a Soup. Let's get cooking!", {}, 3},
          {17, {}},
          {20, {}},
          {23, "Customer wants a Cutlet. Let's get cooking!", {}, 0},
          {26, {}, {0, 20}},
          {29, {}},
          {11, {}},
          {4, "Customer wants a Pastry. Let's get cooking!", {}, 3},
          {5, {}}}},
        {10,
         {{17, "Customer wants Pork Steaks. Let's get cooking!", {}, 0},
          {20, {}},
          {23, {}},
          {5, "Customer wants a Christmas Smoothie!", {0, 60}, 1},
          {8, "Customer wants a Christmas Bento Lemon. Let's get cooking!", {}, 1},
          {11, {}, {0, 60}},
          {14, {}}}},
        {11,
         {{18, "Customer wants a Bread Bowl. Let's get cooking!", {}, 0},
          {23, {}},
          {15, {}},
          {9, "Customer wants Churros. Let's get cooking!", {0, 30}, 2},
          {10, {}},
          {12, {}}}},
        {12,
         {{13, "Customer wants a Crispy Chicken. Let's get cooking!", {}, 0},
          {19, {}},
          {23, {}},
          {14, "Customer wants a Fish Fry. Let's get cooking!", {}, 0},
          {19, {}},
          {23, {}},
          {9, "Customer wants Carrot Soup. Let's get cooking!", {}, 0},
          {10, {}}}},
        {13,
         {{22, "Customer wants a Momos Roll. Let's get cooking!", {0, 30}, 3},
          {28, {}, {0, 50}},
          {31, {}},
          {12, "Customer wants a Grilled Noodle. Let's get cooking!", {}, 0},
          {16, {}},
          {19, {}}}},
        {14,
         {{13, "Customer wants a Sweet Powai. Let's get cooking!", {}, 0},
          {19, {}},
          {22, {}},
          {4, "Customer wants a Potato Spiral. Let's get cooking!", {}, 2},
          {7, {}},
          {10, {}},
          {30, {}, {0, 48}},
          {13, "Customer wants a Sweet Powai With Choco. Let's get cooking!", {}, 0},
          {19, {}},
          {18, {}},
          {15, {}},
          {22, {}},
          {25, "Customer wants a Veg Soup. Let's get cooking!", {}, 3},
          {26, {}}}},
        {15,
         {{21, "Customer wants a Nutella Taiyaki. Let's get cooking!", {}, 3},
          {22, {}},
          {28, {}},
          {18, "Customer wants a Jelly!", {}, 1},
          {20, {}},
          {32, "Customer wants a Kiwi Juice!", {}, 0},
          {4, "Customer wants a Grilled Spring Onion. Let's get cooking!", {}, 3},
          {8, {}},
          {11, {}},
          {4, "Customer wants a Grilled Spring Onion With Tomato Ketchup. Let's get cooking!", {}, 3},
          {8, {}},
          {7, {}, {0, 30}},
          {6, {}},
          {11, {}}}},
        {16,
         {{17, "Customer wants a Confit. Let's get cooking!", {}, 3},
          {22, {}},
          {21, {}},
          {20, {}},
          {25, {}},
          {8, "Customer wants a Bread Slice. Let's get cooking!", {}, 1},
          {11, {}},
          {14, {}},
          {28, "Customer wants a Pie. Let's get cooking!", {}, 0},
          {31, {}}}},
        {17,
         {{4, "Customer wants a Crescent Roll. Let's get cooking!", {}, 1},
          {9, {}, {10, 10}},
          {12, {}},
          {27, "Customer wants a Kiwi Mojito.", {}, 0},
          {18, "Customer wants a Sausage. Let's get cooking!", {-15, 20}, 3},
          {16, {}, {50, 10}},
          {19, {}},
          {22, "Customer wants Cookies. Let's get cooking!", {}, 2},
          {23, {}}}},
        {18,
         {{4, "Customer wants an Icli Kofta. Let's get cooking!", {}, 3},
          {8, {}},
          {11, {}},
          {24, "Customer wants Macarons!", {}, 2},
          {26, {}},
          {14, "Customer wants a Kebab. Let's get cooking!", {}, 3},
          {17, {}},
          {20, {}}}},
        {19,
         {{17, "Customer wants a Meat Sizzler. Let's get cooking!", {0, 50}, 3},
          {9, {}},
          {8, {}},
          {19, "Customer wants a Crab. Let's get cooking!", {0, 35}, 0},
          {22, {}, {6, 10}},
          {25, {}}}},
        {20,
         {{22, "Customer wants a Cutlet. Let's get cooking!", {}, 0},
          {21, {}},
          {25, {}, {0, 40}},
          {28, {}},
          {5, {}, {10, 20}, 1},
          {12, "Customer wants a Paneer Kebab BBQ. Let's get cooking!", {}, 3},
          {14, {}},
          {18, {}},
          {13, "Customer wants a Chicken Kebab BBQ. Let's get cooking!", {}, 3},
          {14, {}},
          {18, {}},
          {8, "Customer wants a Waffle. Let's get cooking!", {}, 3},
          {9, {}}}},
        {21,
         {{17, "Customer wants a Fried Peking Duck. Let's get cooking!", {}, 3},
          {21, {}},
          {25, {}},
          {8, "Customer wants Rice. Let's get cooking!", {}, 0},
          {11, {}, {0, 30}},
          {14, {}},
          {5, {}, {0, 25}, 1}}},
        {22,
         {{11, "Customer wants a Pie. Let's get cooking!", {}, 2},
          {4, {}},
          {10, {}},
          {10, {}},
          {7, {}},
          {32, "Customer wants a Chocolate Shake!", {}, 3},
          {16, "Customer wants a Pancake. Let's get cooking!", {}, 1},
          {16, {}},
          {17, {}},
          {12, "Customer wants a Soup. Let's get cooking!", {}, 1},
          {13, {}}}},
        {23,
         {{12, "Customer wants Christmas Pie. Let's get cooking!", {}, 0},
          {16, {}},
          {19, {}},
          {23, "Customer wants Watermelon Juice!", {}, 2},
          {4, "Customer wants Christmas Bread. Let's get cooking!", {}, 1},
          {7, {}},
          {9, {}},
          {26, "Customer wants Christmas Cake. Let's get cooking!", {}, 1},
          {30, {}}}},
        {24,
         {{4, "Customer wants a Cutlet. Let's get cooking!", {}, 3},
          {7, {}},
          {10, {}},
          {25, {}, {}, 1},
          {13, "Customer wants a Puppy-Paw Hash Brown. Let's get cooking!", {}, 0},
          {16, {}},
          {19, {}},
          {31, {}, {}, 1}}},
        {25,
         {{12, "Customer wants French Bread. Let's get cooking!", {}, 3},
          {16, {}},
          {19, {}},
          {4, "Customer wants Soup. Let's get cooking!", {}, 2},
          {4, {}},
          {5, {}},
          {4, "Customer wants Soup With Bread. Let's get cooking!", {}, 2},
          {4, {}},
          {8, {}},
          {9, {}},
          {5, {}},
          {22, "Customer wants a Corn Dog. Let's get cooking!", {}, 1},
          {26, {}},
          {23, "Customer wants a Sausage. Let's get cooking!", {}, 3},
          {28, {}}}},
        {26,
         {{26, "Customer wants a Steak. Let's get cooking!", {-10, 10}, 1},
          {29, {}},
          {32, {}},
          {11, {}, {10, 30}, 2},
          {18, "Customer wants Tacos. Let's get cooking!", {}, 2},
          {20, {}},
          {23, {}},
          {14, "Customer wants Pastry. Let's get cooking!", {}, 3},
          {15, {}},
          {4, "Customer wants a Pie. Let's get cooking!", {}, 0},
          {7, {}}}},
        {27,
         {{13, "Customer wants a Hot Dog. Let's get cooking!", {}, 3},
          {12, {}},
          {17, {}},
          {20, {}},
          {5, {}, {6, 26}, 2},
          {23, "Customer wants a Waffle. Let's get cooking!", {}, 3},
          {26, {}},
          {29, {}},
          {8, "Customer wants Kiwi Jelly.", {}, 1},
          {11, {}}}},
        {28,
         {{10, "Customer wants a Thepla. Let's get cooking!", {}, 2},
          {15, {}},
          {18, {}},
          {30, "Customer wants a Thandai!", {0, 43}, 3}}},
        {29,
         {{14, "Customer wants an Easter Bento. Let's get cooking!", {}, 3},
          {18, {}},
          {21, {}},
          {5, "Customer wants Coffee!", {}, 2},
          {8, "Customer wants Toast Bread. Let's get cooking!", {0, 34}, 1},
          {11, {}},
          {24, "Customer wants a Bundt Cake. Let's get cooking!", {}, 0},
          {27, {}},
          {30, {}}}},
        {30,
         {{5, "Customer wants a Fish Amok. Let's get cooking!", {}, 3},
          {11, {}},
          {14, {}},
          {25, "Customer wants a Frozen Blue!", {}, 2},
          {17, "Customer wants a Grilled Salmon Fish. Let's get cooking!", {}, 0},
          {20, {}},
          {21, {}},
          {28, "Customer wants a Crescent Roll. Let's get cooking!", {}, 3},
          {31, {}}}},
        {31,
         {{22, "Customer wants Golden Corn. Let's get cooking!", {}, 0},
          {26, {}},
          {30, {}},
          {31, {}},
          {5, {}, {0, 20}, 1},
          {10, "Customer wants a Donut. Let's get cooking!", {}, 3},
          {11, {}},
          {16, {}}}},
        {32,
         {{17, "Customer wants a Chicken Cheese Ball. Let's get cooking!", {0, 20}, 0},
          {20, {}},
          {23, {}},
          {8, "Customer wants Fenugreek Cake. Let's get cooking!", {}, 3},
          {9, {}},
          {5, {}, {}, 2},
          {26, "Customer wants Egg Curry. Let's get cooking!", {}, 3},
          {28, {}},
          {31, {}},
          {12, "Customer wants Tar Halwa. Let's get cooking!", {20, 0}, 0},
          {14, {}}}},
        {33,
         {{13, "Customer wants a Tagine Lamb. Let's get cooking!", {}, 1},
          {17, {}, {0, 25}},
          {20, {}},
          {33, {}},
          {13, "Customer wants a Tagine Lamb with Kuboos. Let's get cooking!", {}, 1},
          {17, {}, {0, 25}},
          {15, {}},
          {23, {}},
          {20, {}},
          {4, "Customer wants a Crispy Cheese Roll. Let's get cooking!", {}, 2},
          {7, {}},
          {10, {}},
          {26, "Customer wants a Mango Pastry. Let's get cooking!", {}, 0},
          {27, {}, {-20, -30}},
          {29, {}}}},
        {34,
         {{12, "Customer wants a Zaatar Roll. Let's get cooking!", {}, 1},
          {14, {}},
          {9, {}},
          {15, {}, {-10, 40}},
          {18, {}},
          {5, {}, {}, 0},
          {21, "Customer wants Crispy Pakora. Let's get cooking!", {0, 15}, 3},
          {24, {}},
          {27, {}},
          {30, "Customer wants Arabic Tea. Let's get cooking!", {0, -20}, 0},
          {33, {}}}},
        {35,
         {{4, "Customer wants Grilled Steak. Let's get cooking!", {}, 0},
          {11, {}},
          {14, {}},
          {27, {}, {}, 1},
          {17, "Customer wants an Omelette Bbang. Let's get cooking!", {}, 1},
          {20, {}},
          {23, {}},
          {4, "Customer wants Steak With Rice. Let's get cooking!", {}, 0},
          {11, {}},
          {5, {}},
          {6, {}},
          {14, {}},
          {30, "Customer wants a Pizza Muffin. Let's get cooking!", {0, -20}, 1},
          {31, {}}}},
        {36,
         {{19, "Customer wants a Moon Fill. Let's get cooking!", {}, 3},
          {19, {}},
          {22, {}},
          {5, "Customer wants a Mocktail!", {}, 0},
          {12, "Customer wants Nachos. Let's get cooking!", {}, 1},
          {8, {}},
          {13, {}},
          {25, "Customer wants a Chocolate Bowl. Let's get cooking!", {}, 3},
          {26, {}},
          {30, {}}}},
        {37,
         {{8, "Customer wants a Salmon Fish. Let's get cooking!", {}, 2},
          {13, {}},
          {16, {}},
          {5, {}},
          {19, "Customer wants a Toast Bread With Chocolate. Let's get cooking!", {}, 0},
          {24, {}},
          {23, {}},
          {20, {}},
          {27, {}},
          {30, "Customer wants an Ice Cream. Let's get cooking!", {}, 0},
          {31, {}}}},
        {38,
         {{12, "Customer wants BBQ. Let's get cooking!", {}, 0},
          {13, {}, {48, 50}},
          {14, {}},
          {8, "Customer wants Pastry. Let's get cooking!", {0, 20}, 3},
          {9, {}},
          {31, "Customer wants French Fries. Let's get cooking!", {}, 3},
          {21, {}},
          {32, {}},
          {15, "Customer wants Rice. Let's get cooking!", {0, 50}, 0},
          {16, {}},
          {17, {}},
          {17, {}},
          {18, {}},
          {35, {}},
          {5, {}, {}, 1}}},
        {39,
         {{22, "Tap the button to turn up the heat: it has to be hot to cook the seafood.", {}, 0},
          {23, "Watch the heat meter! Tap to turn down the heat."},
          {30, {}},
          {25, {}},
          {14, "Customer wants an Egg Meat. Let's get cooking!", {}, 1},
          {15, {}},
          {16, {}},
          {19, {}},
          {11, {}},
          {8, "Customer wants a Sausage. Let's get cooking!", {}, 3},
          {4, {}},
          {4, {}},
          {5, {}}}},
        {40,
         {{6, "Customer wants Soup. You Will Need To Learn The Right Order To Cook Soup.", {}, 0},
          {4, "Then Tap The Veggies"},
          {5, "Now Add The Corn"},
          {7, "Now Add The Liquid"},
          {8, {}, {0, 40}},
          {8, {}, {0, 40}},
          {9, {}},
          {12, "Customer wants Grilled Steak. Let's get cooking!", {}, 2},
          {13, {}},
          {16, {}},
          {32, {}},
          {25, "Customer wants a Sandwich. Let's get cooking!", {}, 3},
          {28, {}}}},
        {41,
         {{24, "Customer wants a Noodle With BBQ. Let's get cooking!", {}, 1},
          {24, {}},
          {21, {}},
          {21, {}},
          {23, {}},
          {25, {}},
          {4, {}},
          {6, {}},
          {13, "Customer wants Meat. Let's get cooking!", {}, 0},
          {15, {}},
          {19, {}},
          {16, {}},
          {19, {}}}},
        {42,
         {{4, "Customer wants a Bean Soup With Cheese. Let's get cooking!", {}, 1},
          {5, {}},
          {6, {}},
          {9, {}},
          {12, {}},
          {30, {}},
          {16, "Customer wants Grilled Meat. Let's get cooking!", {}, 2},
          {15, {}},
          {20, {}},
          {23, "Customer wants a Cheese Bun. Let's get cooking!", {}, 2},
          {24, {}},
          {25, {}},
          {26, {}}}},
        {43,
         {{4, "Customer wants Noodles. Let's get cooking!", {}, 1},
          {5, {}},
          {7, {}},
          {10, {}},
          {26, {}, {0, 20}},
          {13, "Customer wants an Egg With Lemon. Let's get cooking!", {}, 0},
          {13, {}},
          {15, {}, {0, -30}},
          {17, {}},
          {20, {}},
          {21, "Customer wants a Pastry. Let's get cooking!", {25, 0}, 2},
          {22, {}}}},
        {44,
         {{16, "Customer wants a Waffle. Let's get cooking!", {}, 0},
          {19, {}},
          {22, {}},
          {4, "Customer wants Chicken Fry. Let's get cooking!", {}, 1},
          {10, {}},
          {7, {}, {10, 30}},
          {8, {}},
          {13, {}},
          {26, {}, {}, 2}}},
        {45,
         {{4, "Customer wants Shrimp. Let's get cooking!", {}, 0},
          {9, {}},
          {12, {}},
          {16, "Customer wants Fish Fry. Let's get cooking!", {}, 1},
          {16, {}},
          {15, {}},
          {27, {}},
          {29, {}, {0, 40}},
          {18, "Customer wants a Pizza Bowl. Let's get cooking!", {}, 1},
          {18, {}},
          {17, {}},
          {27, {}},
          {20, "Customer wants Chicken. Let's get cooking!", {}, 0},
          {20, {}},
          {19, {}},
          {27, {}},
          {39, "Customer wants a Sandwich. Let's get cooking!", {}, 0},
          {39, {}},
          {40, {}}}},
        {46,
         {{8, "Customer wants a Sour Pork. Let's get cooking!", {}, 2},
          {9, {}},
          {13, {}},
          {11, {}},
          {10, {}},
          {17, {}},
          {27, {}, {}, 3},
          {30, {}},
          {33, {}},
          {5, {}},
          {21, "Customer wants a Two Layer Cake. Let's get cooking!", {}, 0},
          {21, {}},
          {20, {}},
          {20, {}},
          {22, {}}}},
        {1000,
         {{4, "Customer wants a Burger. Let's get cooking!", {0, 25}, 3},
          {7, {}},
          {10, {}},
          {30, {}, {}, 2},
          {13, "Customer wants a Smoothie. Let's get cooking!", {0, 50}, 0},
          {19, {}},
          {22, {}},
          {13, "Customer wants a Smoothie With Chocolate. Let's get cooking!", {0, 50}, 0},
          {19, {}},
          {18, {}},
          {15, {}, {0, 26}},
          {22, {}},
          {25, "Customer wants a Candy. Let's get cooking!", {0, 60}, 3},
          {26, {}}}},
    };
    return said;
}

// The place where a customer has sat down since the last look, or none; `waited` holds the places taken then.
int newlySeated(std::vector<int>& waited) {
    // Gathers the places of the customers who are waiting now, to be compared with those of the
    // last look. With places {0} then and {0, 3} now, the answer is 3.
    std::vector<int> now;
    for (const CustPopup* bubble : playtest::kitchen().referee().seats().waiting())
        now.push_back(bubble->getPopupIndex());
    // Stays as it is when nobody new has sat down. If several have since the last look, the last
    // of them in the referee's order is the one returned.
    int seated = kNoSeat;
    for (const int seat : now) {
        if (std::ranges::find(waited, seat) == waited.end()) seated = seat;
    }
    // The list is replaced, not added to, so a place that has emptied drops out and its next
    // customer counts as new. This also means that each call uses up the news: asking twice with
    // nothing changed in between gives kNoSeat the second time.
    waited = std::move(now);
    return seated;
}

// What the chef says at the step that shows, or nothing.
std::string chefSays() {
    const Walkthrough* hint = lessonHint();
    if (!hint) return {};
    // Collects the text of the visible labels under the hint, parents before children. More than
    // one is joined with " / ", so an unexpected extra label shows up in the comparison instead of
    // being lost.
    std::string said;
    // Held in a std::function because the lambda calls itself by name, which it could not do if it
    // were declared with auto.
    std::function<void(const Node&)> read = [&](const Node& node) {
        // Returning here leaves out the whole branch below a hidden node, so a speech that is put
        // away contributes no words even though its labels still exist.
        if (!playtest::isOnShow(node)) return;
        // The heading is recognised by its exact text. With the labels "Chef" and "Now Add The
        // Corn" the result is just "Now Add The Corn".
        if (const auto* label = playtest::as<Label>(node); label && label->text() != kChef) {
            said += (said.empty() ? "" : " / ") + label->text();
        }
        for (const auto* child : node.children()) read(*child);
    };
    read(*hint);
    return said;
}

// Each branch ends by undoing what it began, so the game is back in front, or has its focus back,
// before the walk waits for the step to ask for its tap.
void goAway(int step) {
    // Steps 0 to 4 stay away for 1, 2, 3, 4 and 5 seconds, and step 5 starts again at 1.
    const double away = 1 + step % kLongestAbsence;
    // Even steps go through the background, odd ones only lose the window's focus. As the lengths
    // repeat every five steps and the ways every two, ten steps pair each length with both: step 0
    // is 1 second in the background, step 5 is 1 second without focus.
    if (step % 2 == 0) {
        playtest::session().application().enterBackground();
        playtest::wait(away);
        playtest::session().application().enterForeground();
    } else {
        setWindowHasFocus(false);
        playtest::wait(away);
        setWindowHasFocus(true);
    }
}

// Runs each test once for each kitchen in the catalog. The tests share walkLessons(), which plays
// the lessons, and differ in the callbacks they hand to it: one watches frames and goes away
// between steps, one records what each step shows, one measures boxes on two screens.
class EveryKitchenLesson : public testing::TestWithParam<int> {
protected:
    // The members are set up before this body runs, so the session already exists when the game is
    // launched.
    EveryKitchenLesson() { playtest::launch(); }
    // An assertion that fails inside walkLessons() returns before the frame watcher is taken off
    // there. The watcher refers to local variables of the test, which are gone by now, so it is
    // removed here before the session member is destroyed.
    ~EveryKitchenLesson() override { playtest::watchFrames({}); }

    // The local levels that start a lesson, each once.
    std::vector<int> lessonLevels() {
        // A shift has to be open before the kitchen and its style can be asked for its tutorials,
        // so the first level is opened just to read them. Whatever shift was running before is
        // left behind by this.
        playtest::reach(truck, 1);
        playtest::openShift(truck, 1, 1);
        std::vector<int> levels;
        for (const Tutorial& tutorial : playtest::kitchen().style().tutorials) {
            // Turns the level at which the recipe unlocks into one counted within this kitchen.
            // With an unlock level of 45 and a preference of 40, the lesson is at level 5.
            const int level = getItemUnlockLevel(truck, tutorial.recipe) - getLevelNumPref(truck);
            // Two recipes that unlock at one level give one entry, since that level is played
            // through once with all its lessons. The levels keep the order of the tutorials, and
            // the rows of lessonsSaid() depend on that order.
            if (std::ranges::find(levels, level) == levels.end()) levels.push_back(level);
        }
        return levels;
    }

    // Plays every lesson of the kitchen through, tapping where each step asks. `atStep` sees each step that asks for a
    // tap once it has settled, before the tap, and `pause` runs before each step settles.
    void walkLessons(const std::function<void(int level)>& begin, const std::function<void(int step)>& pause,
                     const std::function<void()>& atStep, bool atWork = true) {
        // Taken before the loop because lessonLevels() opens a shift of its own. The assertions in
        // this function return from it alone, so the calling test goes on to its own checks after
        // a failure here.
        const std::vector<int> levels = lessonLevels();
        ASSERT_FALSE(levels.empty());
        for (const int level : levels) {
            SCOPED_TRACE(format("level %d", level));
            playtest::reach(truck, level);
            playtest::openShift(truck, level, 1);
            // The two ways to begin a lesson. At work, customers are already waiting and the check
            // for a lesson is called by hand. Otherwise the shift has only just opened and the
            // lesson has to come up by itself.
            if (atWork) {
                playtest::waitForCustomers();
                for (const Tutorial& tutorial : playtest::kitchen().style().tutorials) {
                    // Each tutorial has a key of its own in the store: kitchen 3 and recipe 2 make
                    // "Level3Hint2". The keys of all the kitchen's tutorials are removed before
                    // checkForHint() runs, so it finds none of them set.
                    store().remove(format("Level%dHint%d", truck, tutorial.recipe));
                }
                playtest::kitchen().checkForHint();
            } else {
                for (const Tutorial& tutorial : playtest::kitchen().style().tutorials) {
                    store().remove(format("Level%dHint%d", truck, tutorial.recipe));
                }
                // The result of the wait is not looked at, as the assertion below covers both ways
                // of beginning and reports a lesson that did not come.
                playtest::waitUntil([] { return isHintAvailable; }, kLongestStep);
            }
            ASSERT_TRUE(isHintAvailable) << "no lesson is due";
            // Called once the lesson is on and before the first pause, so a frame watcher
            // installed here also sees the frames of the first absence.
            begin(level);
            int step = 0;
            // The count starts anew at each level, so the limit holds for one level's lessons and
            // not for the whole kitchen.
            for (; step < kMostSteps && isHintAvailable; ++step) {
                pause(step);
                // The wait also ends when the lesson does, or the last step, which no tap follows,
                // would be taken for one that asks for nothing. A hint that is missing for a
                // moment while the lesson is still on only prolongs the wait.
                const auto asks = [] {
                    const Walkthrough* hint = lessonHint();
                    return !isHintAvailable || (hint && hint->tapTarget());
                };
                ASSERT_TRUE(playtest::waitUntil(asks, kLongestStep)) << "step " << step << " asks for nothing";
                // The lesson ended during the wait, so there is no tap target and neither atStep
                // nor the tap may run.
                if (!isHintAvailable) break;
                // The hint and its tap target exist at this point, and the callbacks rely on that
                // when they read the target without checking it.
                atStep();
                // The next step's hint asks for no tap until it has settled, though it may ask for the same station. A
                // station that is still busy takes the tap a little later, as it would a player's.
                const auto movedOn = [] {
                    const Walkthrough* hint = lessonHint();
                    return !isHintAvailable || !hint || !hint->tapTarget();
                };
                // The condition is checked before each tap, so the step that comes next is not
                // tapped by mistake. It also guarantees that the hint and its target are there for
                // the line below to read.
                for (int tries = 0; tries < kTries && !movedOn(); ++tries) {
                    // The target is read again at each try, as the station may have moved since
                    // the last one.
                    playtest::tap(*lessonHint()->tapTarget(), 0);
                    playtest::waitUntil(movedOn, kBetweenTries);
                }
                ASSERT_TRUE(movedOn()) << "a tap where the hand points does nothing at step " << step;
            }
            EXPECT_LT(step, kMostSteps);
            // Taken off before the next level is opened, so the watcher does not look at frames in
            // which one shift gives way to another.
            playtest::watchFrames({});
        }
    }

    playtest::Session session;
    const int truck = GetParam();
};

TEST_P(EveryKitchenLesson, PointsAtItsStationAtEveryFrameAfterAPause) {
    std::vector<std::string> faults;
    std::string lastFault;
    PointerWatch watch;
    walkLessons(
        [&](int level) {
            // A fresh watch for each level, so that no offset is carried over from the level
            // before.
            watch = {};
            // The level is captured by value because it is a parameter of the enclosing lambda,
            // which has returned long before the frames come. The rest are locals of the test and
            // outlive the walk, so references to them hold.
            playtest::watchFrames([&, level] {
                std::string fault = watch.look();
                // A fault that lasts over many frames is noted once. Faults A, A, none, A make two
                // entries, since the frame without a fault sets lastFault back to empty.
                if (!fault.empty() && fault != lastFault) faults.push_back(format("level %d: ", level) + fault);
                lastFault = std::move(fault);
            });
        },
        goAway, [] {});
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

// A lesson begun as a player meets it, on the first shift of its level.
TEST_P(EveryKitchenLesson, EachStepSeatsSaysAndPointsAsItsKitchenHasIt) {
    std::vector<std::string> seen;
    std::vector<int> waited;
    // With the list of places cleared at each level, a customer who already waits at the first
    // step counts as newly seated there.
    walkLessons([&](int) { waited.clear(); }, [](int) {},
                [&] {
                    playtest::wait(kSpeechPopsIn);
                    const Vec2 from = playtest::kitchen().station(HintIdentity)->worldPosition();
                    const Vec2 offset = *lessonHint()->tapTarget() - from;
                    // Builds the same text as the expected rows do, with the offset rounded to
                    // whole units. newlySeated() has to be called exactly once for each step,
                    // because it moves the list of places on.
                    seen.push_back(format("%d %s @ %.0f %.0f seat %d", HintIdentity, chefSays().c_str(), offset.x,
                                          offset.y, newlySeated(waited)));
                },
                false);
    std::vector<std::string> expected;
    // A kitchen that is in the catalog but has no entry in the table makes at() throw, which fails
    // the test. Adding a kitchen therefore means adding its rows.
    for (const Said& step : lessonsSaid().at(truck)) {
        // The view is copied into a string because %s needs a terminated one. This format has to
        // match the one used for the recorded steps character by character, down to the two spaces
        // left when there are no words.
        expected.push_back(format("%d %s @ %.0f %.0f seat %d", step.station, std::string(step.words).c_str(),
                                  step.offset.x, step.offset.y, step.seat));
    }
    // Comparing the whole lists also catches a step that is missing, added or out of order.
    EXPECT_EQ(seen, expected);
}

// On the narrowest screen and the widest, the hand and the chef's words stand wholly on it, and the words leave the
// station that the step asks to tap in sight.
TEST_P(EveryKitchenLesson, LeavesWhatItAsksToTapInSightOnEveryScreen) {
    std::vector<std::string> faults;
    // The shapes are 1136 / 640 = 1.775 and 1680 / 720, about 2.33, times as wide as they are
    // high.
    for (const PixelSize window : {PixelSize{1136, 640}, PixelSize{1680, 720}}) {
        // Set before the walk, which opens each level's shift anew, so the kitchens are opened on
        // the screen that they are checked on.
        session.setScreen(window);
        walkLessons([](int) {}, [](int) {},
                    [&] {
                        // The boxes are measured only after the speech has had time to pop in, as
                        // one still growing would have a smaller box.
                        playtest::wait(kSpeechPopsIn);
                        const Rect screen{{}, director().visibleSize()};
                        // The edges belong to the screen, so a box that touches one exactly still
                        // counts as wholly on it.
                        const auto onScreen = [&](const Rect& box) {
                            return box.left() >= 0 && box.bottom() >= 0 && box.right() <= screen.right() &&
                                   box.top() <= screen.top();
                        };
                        const std::string step =
                            format("%dx%d, station %d: ", window.width, window.height, HintIdentity);
                        const auto* hand = playtest::find<HintHand>();
                        if (hand && playtest::isOnShow(*hand) && !onScreen(hand->children().front()->worldBox())) {
                            faults.push_back(step + "the hand leaves the screen");
                        }
                        const auto* speech = playtest::find<HintSpeech>();
                        // Leaves only this step's look. Steps without a speech have nothing more
                        // to check, and the walk goes on to tap them.
                        if (!speech || !playtest::isOnShow(*speech)) return;
                        const Rect words = speech->worldBox();
                        if (!onScreen(words)) faults.push_back(step + "the words leave the screen");
                        // The station's whole box is compared, not just the point to tap, so words
                        // that overlap a corner of it are a fault even if the tap itself stays
                        // clear.
                        if (words.intersects(playtest::kitchen().station(HintIdentity)->worldBox())) {
                            faults.push_back(step + "the words cover the station");
                        }
                    },
                    false);
    }
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

// Makes one instance of each test for every kitchen in the catalog, named by truckTestName(). The
// names have to differ from one another, as the test library accepts no duplicates within a suite.
INSTANTIATE_TEST_SUITE_P(Catalog, EveryKitchenLesson, testing::ValuesIn(catalogTrucks()),
                         [](const auto& info) { return truckTestName(info.param); });

}  // namespace
