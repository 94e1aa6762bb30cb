// A kitchen's tutorials, each a table of steps, and the runner that walks the player through the one that is due.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "restaurants/kit/kitchen_plan.h"

class Kitchen;
class Station;
class Walkthrough;

inline constexpr int kNoSeat = -1;

struct HintStep {
    // One of the two, by identity. The hand points at `tap`, and the step ends when a tap on it has done something.
    int tap = kNoStation;
    // Nothing can be tapped until this station has finished cooking.
    int wait = kNoStation;
    // `tap` names a row, and the hand points at its first slot that holds food: the plate that a griller filled from
    // the last one back.
    bool atFilled = false;
    // The highlight stands on this station in place of the one tapped or waited for: the glass that a machine fills.
    int at = kNoStation;

    // The highlight
    float scale = 1;
    engine::Vec2 offset;
    bool ring = true;
    bool hand = true;  // Without it the ring alone shows what to tap.
    bool dim = true;
    bool hidden = false;  // No overlay at all.

    // The next customer sits down at this place first.
    int seat = kNoSeat;
    // The order bubble of this place is highlighted too.
    int bubble = kNoSeat;
    // That highlight stands on the bubble itself, where it stands a little to its left and above it.
    bool onTheBubble = false;
    // What the chef says.
    const char* text = nullptr;
    // Whether the chef's words show; a step may name the dish to its customer and leave the saying to the order.
    bool popup = true;
    // For a last step: the level starts now, and the hand stays until the player has done anything.
    bool startsLevel = false;
};

// It runs once, on the first shift of the level where its dish unlocks.
struct Tutorial {
    int recipe;
    std::vector<HintStep> steps;
};

class KitchenTutorial {
public:
    KitchenTutorial(Kitchen& kitchen, std::vector<Tutorial> tutorials);

    // Starts the tutorial that is due, or else lets the level go on.
    void checkForHint();
    // Whether checkForHint would start one.
    bool isDue() const;

    void stationActed(const Station& station);
    void stationFinished(const Station& station);

private:
    const Tutorial* dueTutorial() const;
    static std::string seenKey(const Tutorial& tutorial);
    const HintStep* currentStep() const;
    void nextHintStep();
    Station& target(const HintStep& step) const;
    void show(const HintStep& step, Station& target);
    void clearTheWay();
    bool hasFinished(int identity) const;

    Kitchen& kitchen_;
    std::vector<Tutorial> tutorials_;
    const Tutorial* running_ = nullptr;
    std::size_t stepsShown_ = 0;
    // The stations that have finished cooking since the tutorial began.
    std::vector<int> finished_;
    // The station whose tap ends the step that shows.
    int tapping_ = kNoStation;
    engine::Handle<Walkthrough> overlay_;
};
