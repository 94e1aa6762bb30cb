// The crediting, looks and motions that the shop's and the rewards' popups share.
#pragma once

#include "widgets/reward_effects.h"
#include "widgets/widgets.h"

// Diamond offers show half of what they pay.
inline constexpr int kDiamondOfferFactor = 2;

inline constexpr engine::Color kShopBlue{0, 94, 181};
inline constexpr Outline kGreenOutline{{3, 96, 14}, 2};

// Credits coins, diamonds or a booster at once. The wallet's displays count it when what is returned is shown or goes;
// with the flight, when the icons that fly from `source` to `layer`'s wallet display land.
Unshown creditItem(int item, int count);
void creditItemWithFlight(const engine::Node* source, engine::Node* layer, int item, int count);
// Only the flight, for an item that is credited already.
void flyItem(const engine::Node* source, engine::Node* layer, int item);

// Yellow on red in a white rim, centred on `position`.
inline constexpr engine::Color kTagYellow{255, 242, 64};
void addAmountTag(engine::Node* parent, std::string_view text, engine::Vec2 position, float size,
                  engine::Color color = kTagYellow);
// "X3", at the lower right of a picture.
void addAmountTag(engine::Node* picture, int amount, float size);

// The heading over a reward that has no panel.
inline constexpr TextLook kRewardHeadingLook{
    .font = kFontDisplay, .size = 62, .box = {430, 80}, .outline = {{113, 38, 174}, 4}, .z = 10};
engine::Label* addRewardHeading(engine::Node* parent, std::string_view text, engine::Vec2 position,
                                const TextLook& look = kRewardHeadingLook);
MSSprite* addPulsingRays(engine::Node* parent, engine::Vec2 position, int z = 0);

// Grows from nothing with a little overshoot, `wait` seconds from now.
void springUp(engine::Node* node, float wait);
// A prize page's Collect button springs up after the prize, and pulses from a second after the page opens.
inline constexpr float kCollectSpringsAfter = 0.9f;
inline constexpr float kCollectPulsesAfter = 1;
// Springs up, and asks for a tap by pulsing from `pulseAfter` seconds from now; a pulse that starts while the button
// still springs takes over its size from there.
void springUpAndPulse(engine::Node* button, float wait, float pulseAfter);
// Ends whatever a tapped button was doing and squashes it.
void stopAndSquash(engine::Node* button);
