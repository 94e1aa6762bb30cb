// How the 1136 x 640 design area sits on the screen. Wider screens add room on both sides (a screen shifts its
// content right by WidthAdjust); narrower ones add HeightAdjust above it.
#pragma once

#include "engine/core/geometry.h"

inline constexpr engine::Size kDesignSize{1136, 640};
inline constexpr engine::Vec2 kScreenCenter = kDesignSize.center();
// Far off every screen: where pooled and unused nodes wait.
inline constexpr engine::Vec2 kParked{100000, 100000};

// Only fitScreen changes these.
extern const float& WidthAdjust;
extern const float& HeightAdjust;
extern const float& IPAD_WIDTH;  // The visible width: 1136 and more.
inline constexpr float IPAD_HEIGHT = kDesignSize.height;

// Sets the offsets for a window of that many pixels and returns the visible size in points.
engine::Size fitScreen(engine::Size pixels);
