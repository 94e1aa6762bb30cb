// One line of typed text. A tap gives it the focus; Enter, the back key (which goes back as well) or a tap elsewhere
// takes it away. It draws no frame of its own, and its anchor starts at the centre.
#pragma once

#include <functional>
#include <string>

#include "engine/gfx/clip.h"
#include "engine/scene/input.h"

namespace engine {

class Label;

struct EditBoxOptions {
    Size size;
    std::string font;
    float fontSize = 22;
    Color color = kBlack;
    std::string placeholder;
    float placeholderFontSize = 0;  // 0: the text's own size
    int maxLength = 100;            // in characters
    bool capitalizesWords = false;
};

class EditBox : public RectClip, private TextFocus {
public:
    explicit EditBox(EditBoxOptions options);

    const std::string& text() const { return text_; }
    void setText(std::string_view utf8);
    // What it shows, faintly, while it is empty.
    void setPlaceholder(std::string text);

    void focus();
    bool hasFocus() const { return input().hasFocus(this); }

    std::function<void()> onChange;
    std::function<void()> onReturn;
    // Whenever the focus goes, also just before `onReturn`.
    std::function<void()> onEditingEnd;

protected:
    void onExit() override;

private:
    void insertText(std::string_view utf8) override;
    void pressKey(EditKey key) override;
    void loseFocus() override;

    void insert(std::string_view utf8);
    void erase(std::size_t from, std::size_t to);
    void changed();
    void layOut();

    EditBoxOptions options_;
    std::string text_;
    std::size_t cursor_ = 0;  // a byte index, between two characters
    Label* label_;
    Node* caret_;
};

}  // namespace engine
