// Makers of labels. Each translates its text, so pass phrase("...") or a text that is already filled in; what a player
// typed goes in afterwards, through setText.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/text/label.h"
#include "state/language.h"

inline constexpr const char* kFontBody = "LatinotypeMediumDEMO.otf";
inline constexpr const char* kFontDisplay = "Bernhardt CG Bold Regular.otf";
// Stands in for both in a language whose letters they lack.
inline constexpr const char* kFontSystem = "Arial Rounded MT Bold";

// Text on a popup's panel.
inline constexpr engine::Color kInk{94, 87, 21};
inline constexpr engine::Color kDarkInk{65, 55, 0};
// The olive, a shade off kInk, that many online and event popups letter their words in.
inline constexpr engine::Color kOliveInk{95, 88, 27};

struct Outline {
    engine::Color color;
    float width = 0;
};

struct TextLook {
    const char* font = kFontBody;
    float size = 30;
    // The text wraps in it and shrinks to fit.
    engine::Size box;
    engine::Color color = engine::kWhite;
    Outline outline;
    bool bold = false;
    // The label's position is the middle of that side of its box.
    engine::HAlign align = engine::HAlign::Center;
    int z = 0;
};

// The same look with another edge.
constexpr TextLook edged(TextLook look, Outline outline) {
    look.outline = outline;
    return look;
}

//     addLabel(panel, phrase("Rewards"), {208, 149}, {.size = 45, .box = {115, 50}, .color = kInk, .bold = true});
engine::Label* addLabel(engine::Node* parent, std::string_view text, engine::Vec2 position, const TextLook& look);

// Shorter forms for a centred label without an outline.
engine::Label* createLabelTTF(engine::Node* parent, std::string_view text, const char* font, float size,
                              engine::Size box, engine::Vec2 position, engine::Color color = engine::kWhite);

// Shows `text()` now and asks it again every `interval` seconds: counters and countdowns. Labels made together are
// first asked again at different moments within the interval, never later than one interval on.
void keepText(engine::Label* label, std::function<std::string()> text, float interval = 0.25f);

// Countdown texts; a negative time reads as 0.
std::string minutesText(int seconds);  // "04:59"
std::string hoursText(int seconds);    // "01:04:59"

// A speech tag that opens above `position` and hides after two seconds. A parent has one; a new call restarts it.
void showDescriptionTag(engine::Node* parent, std::string_view text, engine::Vec2 position, float scale = 1);
