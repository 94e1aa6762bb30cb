// What the panels of the wallet bar have in common.
#pragma once

#include "engine/scene/actions.h"
#include "widgets/labels.h"

inline constexpr float kPanelY = 612;
inline constexpr engine::Vec2 kPanelIconPosition{46, 44};
// Where a panel's number stands, right of its icon.
inline constexpr engine::Vec2 kPanelTextPosition{115.5f, 42.5f};
inline constexpr TextLook kPanelText{.font = kFontDisplay, .size = 25, .box = {80, 25}, .color = {0, 94, 181}};
inline constexpr float kPanelRefreshSeconds = 0.25f;

// Shows the number, and makes `pulsing` swell if it is a new one.
inline void showCount(engine::Label* label, int count, engine::Node* pulsing) {
    using namespace engine;
    const std::string text = format("%d", count);
    if (text == label->text()) return;
    label->setText(text);
    if (!pulsing->isActing()) pulsing->run(repeat(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1)), 2));
}
