// The map's tutorials as tables: when each one is due, and its steps.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

struct TutorialStep {
    enum class Look {
        Point,    // The hand on the node with the step's identity; the chef speaks if there is a text.
        Say,      // The chef at a place, until a tap anywhere.
        Explain,  // A ring round a place and the chef beside it, until a tap anywhere.
        Hidden,   // Nothing: the popup shows something of its own, and moves the tutorial on.
    };

    Look look;
    int identity;
    engine::Vec2 scale{1, 1};
    const char* text = "";
    engine::Vec2 place{};
    // How far above the middle of its node a pointing step points.
    float raise = 0;
    // A pointing step rings its node as well as showing the hand on it.
    bool ring = true;
};

struct TutorialScript {
    int activity;
    std::function<bool()> isDue;
    // A picture that swells in the middle of the screen before the first step, and flies to the first button.
    std::string unlockIcon;
    std::vector<TutorialStep> steps;
    // A visit to the map starts an event's tutorial only as its first.
    bool introducesEvent = false;
};

// In the order in which they are offered.
std::span<const TutorialScript> mapTutorials();

inline constexpr int kActivitySecondLevel = 1011;
// The stored int that is above 0 once a tutorial has started.
std::string tutorialSeenKey(int activity);
