// What several of the level screens share.
#pragma once

#include <string>

#include "engine/fx/rig.h"
#include "widgets/popup.h"

// The level screens' green buttons outline their words in a deeper green than other popups do.
inline constexpr engine::Color kGoOutline{0, 97, 0};

// "LEVEL 12-3"; without the shift for an extra shift and in the event restaurant.
std::string shiftTitle();

// The window of light in which the chef stands on the end screens.
struct ChefStage {
    MSSprite* window;
    engine::Rig* chef;
};
ChefStage addChefStage(engine::Node* parent);
// The box under it, with its caption.
// The caption heads the box, shrunk into `captionBox`.
MSSprite* addScoreBox(engine::Node* parent, std::string_view caption, float captionSize, engine::Size captionBox);

// The screen that holds the event restaurant's kitchen as a layer of its own.
class EventKitchenHost {
public:
    virtual void AddPlayArea() = 0;
    virtual void RemovePlayArea() = 0;

protected:
    ~EventKitchenHost() = default;
};

// Takes the event kitchen, and `screen` with it, off its host. False in any other restaurant.
bool leaveEventKitchen(engine::Node* screen);
// Back to the restaurant's map, behind the loading overlay.
void returnToMap(TapLayer* screen);
