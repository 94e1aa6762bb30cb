// What all kitchens share around a station: hit tests, jumps, the burn glow and combo prices.
#pragma once

#include <string>

#include "state/hint_gate.h"
#include "widgets/popup_effects.h"
#include "widgets/sprites.h"

// Set by the running kitchen for the second tap of a double tap, which does not count during a hint.
extern const bool& IsDoubleTap;
void setDoubleTap(bool second);
inline bool checkIsDoubleTap() {
    return IsDoubleTap && !isHintAvailable;
}

// The idle children hop, `step` seconds apart.
void JumpAllChild(engine::Node* station, float step);

// One pulse of the glow that warns of burning.
void BurnEffectCommon(engine::Node* station);
void BurnEffectStopCommon(engine::Node* station);
// Shows off a newly unlocked item, once ever. It is not usable during these two seconds.
void HintForItems(engine::Node* layer, MSSprite* item);
// The same for what holds a station that is not drawn yet, once for the station's identity.
void HintForItems(engine::Node* layer, MSSprite* holder, int identity);

// For a combo of three to five dishes.
int getComboPrice(int dishes);
std::string getComboImage(int dishes);

// Opacity marks a station's state.
inline constexpr int kOpacityUsable = 255;
inline constexpr int kOpacityLocked = 254;
