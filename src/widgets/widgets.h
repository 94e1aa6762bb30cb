// Makers of the small groups of pictures and labels that many screens show. They only draw; TapLayer makes them act.
#pragma once

#include <optional>

#include "engine/gfx/progress.h"
#include "widgets/labels.h"
#include "widgets/sprites.h"

enum class ButtonColor { Green, Red, Blue, Gray };

// Where a screen places a button's text and icon itself: their middles as offsets from the button's middle, the
// text's box and the icon's scale.
struct ButtonLayout {
    engine::Vec2 text;
    engine::Size textBox;
    engine::Vec2 icon;
    float iconScale = 1;
};

struct ButtonLook {
    ButtonColor color = ButtonColor::Green;
    engine::Size size{190, 76};
    float fontSize = 40;
    // Stands left of the text: a price's coin or diamond, a video sign.
    const char* icon = nullptr;
    // Without it the icon and the text are centred as one.
    std::optional<ButtonLayout> layout;
    // The words' edge, 2 points wide; without it, the edge that goes with the button's colour.
    std::optional<engine::Color> outline;
};

// Greens that some screens edge their green buttons' words with in place of the button's own.
inline constexpr engine::Color kFernEdge{6, 95, 0};
inline constexpr engine::Color kLeafEdge{13, 94, 16};

class TextButton : public SC9Sprite {
public:
    TextButton(std::string_view text, const ButtonLook& look);

    // These lay the button out again. The text is translated; an empty picture name takes the icon off.
    void setText(std::string_view text);
    void setIcon(std::string_view picture);
    void resize(engine::Size size);
    // A screen whose text and icon move as the button changes its words; none centres them as one again.
    void setLayout(std::optional<ButtonLayout> layout);

    engine::Label* label() const { return label_; }
    MSSprite* icon() const { return icon_; }

private:
    void layOut();

    std::optional<ButtonLayout> layout_;
    engine::Label* label_;
    MSSprite* icon_ = nullptr;
};

TextButton* addButton(engine::Node* parent, std::string_view text, engine::Vec2 position, const ButtonLook& look = {});

// A popup's ribbon and its text, which stands `textLift` above the ribbon's middle. A size of 0 is the picture's own.
struct TitleBar {
    SC9Sprite* bar;
    engine::Label* label;
};
inline constexpr TextLook kTitleBarLook{
    .font = kFontDisplay, .size = 45, .box = {280, 54}, .outline = {{227, 24, 79}, 4}};
// The thinner plum edge that many popups give their title in place of the ribbon's own.
inline constexpr Outline kPlumEdge{{168, 29, 78}, 2};
inline constexpr TextLook kPlumTitleLook = edged(kTitleBarLook, kPlumEdge);
// The thinner rose edge, in a 260 by 45 box 78 points over the ribbon's foot, of the level's own small popups.
inline constexpr TextLook kRoseTitleLook = [] {
    TextLook look = edged(kTitleBarLook, {{227, 44, 91}, 2});
    look.box = {260, 45};
    return look;
}();
inline constexpr float kRoseTitleLift = 78 - 113.f / 2;
TitleBar addTitleBar(engine::Node* parent, std::string_view text, engine::Vec2 position, engine::Size size = {},
                     const TextLook& look = kTitleBarLook, float textLift = 20);

// A bar that fills from the left, centred on its back picture, which is its parent.
engine::Progress* addProgressBar(engine::Node* parent, std::string_view back, std::string_view front,
                                 engine::Vec2 position, float percentage = 0);
