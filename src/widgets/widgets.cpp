/*
 * Assembles buttons, title bars and progress bars from sprites and labels. A TextButton funnels
 * each change of text, icon, size or layout through layOut, which places both parts afresh from
 * the current state. Code that changes the label or icon directly has to bring about a new layout
 * itself.
 */
#include "widgets/widgets.h"

#include <algorithm>

using namespace engine;

namespace {

struct ButtonSkin {
    const char* picture;
    Color outline;
};

// Indexed by ButtonColor, so the rows must keep that enum's order, and a new colour needs a row
// here.
constexpr ButtonSkin kButtonSkins[] = {
    {"Sc9Pop_GreenBTN.png", {3, 96, 14}},
    {"Sc9Pop_RedBTN.png", {154, 0, 0}},
    {"Sc9Pop_BlueBTN.png", {0, 73, 125}},
    {"Sc9Pop_GrayBTN.png", {78, 83, 96}},
};

const ButtonSkin& skinOf(const ButtonLook& look) {
    return kButtonSkins[static_cast<int>(look.color)];
}

}  // namespace

TextButton::TextButton(std::string_view text, const ButtonLook& look)
    : SC9Sprite(skinOf(look).picture, look.size),
      layout_(look.layout),
      label_(addLabel(this, text, {},
                      {.font = kFontDisplay,
                       .size = look.fontSize,
                       .outline = {look.outline.value_or(skinOf(look).outline), 2},
                       .z = 1})) {
    // Also does the first layout, which is why the label could be made without a position. A null
    // name is turned into "" because a string_view must not be built from a null pointer.
    setIcon(look.icon ? look.icon : "");
}

void TextButton::setText(std::string_view text) {
    label_->setText(MultiLanguage(text));
    layOut();
}

void TextButton::setIcon(std::string_view picture) {
    // The old icon leaves the button first, so that two never show at once; layOut then takes a
    // null icon_ as no icon.
    if (icon_) icon_->removeFromParent();
    icon_ = picture.empty() ? nullptr : createTPSprite(this, picture, {});
    layOut();
}

void TextButton::setLayout(std::optional<ButtonLayout> layout) {
    layout_ = layout;
    layOut();
}

void TextButton::resize(Size size) {
    setSize(size);
    layOut();
}

// Icon and text are centred as one, a little above the middle because the button has a lip below.
void TextButton::layOut() {
    if (layout_) {
        label_->fitInto(layout_->textBox);
        label_->setPosition(centerOf(this, layout_->text));
        if (icon_) {
            icon_->setScale(layout_->iconScale);
            icon_->setPosition(centerOf(this, layout_->icon));
        }
        return;
    }
    constexpr float kMargin = 16;
    constexpr float kGap = 8;
    const Vec2 middle = centerOf(this, {0, 3});
    const float iconSide = height() * 0.55f;
    const float iconRoom = icon_ ? iconSide + kGap : 0;

    // The text is fitted before its width is read below, as the icon's place depends on the fitted
    // width. A 190 by 76 button with an icon has iconSide 41.8 and iconRoom 49.8, which leaves the
    // text a box of 108.2 by 53.2.
    label_->fitInto({width() - 2 * kMargin - iconRoom, height() * 0.7f});
    label_->setPosition(middle + Vec2{iconRoom / 2, 0});
    if (!icon_) return;
    AdjustScale1(icon_, iconSide);
    // With text 100 wide in that button, the text's middle is 24.9 right of the centre and a
    // square icon's is 54 left of it. Together they reach from -74.9 to 74.9, with the gap of 8
    // between them.
    icon_->setPosition(middle - Vec2{(label_->textSize().width + kGap) / 2, 0});
}

TextButton* addButton(Node* parent, std::string_view text, Vec2 position, const ButtonLook& look) {
    auto* button = parent->add<TextButton>(text, look);
    button->setPosition(position);
    return button;
}

TitleBar addTitleBar(Node* parent, std::string_view text, Vec2 position, Size size, const TextLook& look,
                     float textLift) {
    auto* bar = createSC9Sprite(parent, "Sc9Pop_Title.png", position);
    // Has to come before the label is made, since centerOf reads the bar's size.
    if (size != Size{}) bar->setSize(size);
    auto* label = addLabel(bar, text, centerOf(bar, {0, textLift}), look);
    return {bar, label};
}

Progress* addProgressBar(Node* parent, std::string_view back, std::string_view front, Vec2 position, float percentage) {
    auto* track = createTPSprite(parent, back, position);
    auto* bar = track->add<Progress>(front);
    // The first pair pins the bar at the middle of its left edge; the second lets the percentage
    // change its width and not its height.
    bar->setBar({0, 0.5f}, {1, 0});
    bar->setPosition(centerOf(track));
    bar->setPercentage(percentage);
    return bar;
}
