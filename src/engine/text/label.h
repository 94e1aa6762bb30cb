// A node that shows UTF-8 text in any script. Its anchor starts at the centre; its size is its box, or, where it has
// none, the size of the text. Setters are cheap: the text is laid out when it is measured or drawn.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace engine {

class Label : public Node {
public:
    // `font` is a name of the font table (font_table.h).
    Label(std::string text, std::string font, float fontSize);
    ~Label() override;

    // Text and font
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& font() const { return style_.font; }
    float fontSize() const { return style_.fontSize; }
    void setFontSize(float size);

    // Layout
    const TextStyle& style() const { return style_; }
    void setBox(Size box);
    Size size() const override;
    void setSize(Size size) override { setBox(size); }
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Center);
    void setOverflow(Overflow overflow);
    void setWrap(bool wrap);
    // Sets the box, centres the text in it and shrinks it to fit.
    void fitInto(Size box);

    // Looks. The node's colour and opacity apply on top of these.
    void setTextColor(Color color) { textColor_ = color; }
    Color textColor() const { return textColor_; }
    // A width of 0 takes the outline off.
    void setOutline(Color color, float width);
    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    // A clear colour takes the shadow off.
    void setShadow(Color color = kBlack, Vec2 offset = {2, -2});
    Color shadowColor() const { return shadowColor_; }
    Vec2 shadowOffset() const { return shadowOffset_; }
    void setBold(bool bold = true);
    bool bold() const { return bold_; }
    void setUnderline(bool underline = true) { underline_ = underline; }
    // For text that may not fit however far it shrinks, such as what others wrote: what reaches past the box, beyond
    // the width of the outline, is not drawn.
    void setClipsToBox(bool clips = true) { clipsToBox_ = clips; }

    // The text as laid out
    Size textSize() const;
    float fittedFontSize() const;
    // The bottom of a caret after the last character, in the label's space.
    Vec2 endOfText() const;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Cache;

    Cache& laidOut() const;
    template <class T>
    void change(T& field, T value);

    std::string text_;
    TextStyle style_;
    Color textColor_;
    Color outlineColor_;
    float outlineWidth_ = 0;
    Color shadowColor_{0, 0, 0, 0};
    Vec2 shadowOffset_;
    bool bold_ = false;
    bool underline_ = false;
    bool clipsToBox_ = false;
    mutable std::unique_ptr<Cache> cache_;
};

}  // namespace engine
