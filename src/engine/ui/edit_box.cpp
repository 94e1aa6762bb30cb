/*
 * Edits a line of UTF-8 text at a byte cursor and shows it through a label and a blinking caret.
 * Typed text and keys change text_ and cursor_ by way of insert and erase, which draw nothing, so
 * their callers end with layOut, directly or through changed. setText skips changed and so does
 * not call onChange. The cursor has to stay on a character boundary, which the two stepping
 * helpers see to.
 */
#include "engine/ui/edit_box.h"

#include <algorithm>

#include "engine/gfx/color_layer.h"
#include "engine/scene/actions.h"
#include "engine/text/label.h"

namespace engine {
namespace {

constexpr float kPadding = 5;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kPlaceholderOpacity = 140;

// In UTF-8 the later bytes of a character have the form 10xxxxxx; any other byte starts one.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool isControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}

std::size_t nextCharacter(std::string_view text, std::size_t at) {
    if (at < text.size()) ++at;
    while (at < text.size() && !startsCharacter(text[at])) ++at;
    return at;
}

std::size_t previousCharacter(std::string_view text, std::size_t at) {
    if (at > 0) --at;
    while (at > 0 && !startsCharacter(text[at])) --at;
    return at;
}

}  // namespace

EditBox::EditBox(EditBoxOptions options)
    : RectClip(options.size),
      options_(std::move(options)),
      label_(add<Label>("", options_.font, options_.fontSize)),
      caret_(add<ColorLayer>(options_.color, Size(kCaretWidth, options_.fontSize))) {
    setAnchor({0.5f, 0.5f});
    label_->setAnchor({0, 0.5f});
    label_->setTextColor(options_.color);
    listen({.began =
                [this](const Touch& touch) {
                    const bool hit = isShown() && containsWorldPoint(touch.location);
                    if (hit) focus();
                    return hit;
                },
            .wheel = [](Vec2, Vec2) { return false; }});
    layOut();
}

void EditBox::setText(std::string_view utf8) {
    const std::string wanted(utf8);  // it may be a view of our own text
    erase(0, text_.size());
    insert(wanted);
    layOut();
}

void EditBox::focus() {
    if (!isInScene()) return;
    input().setFocus(this);
    cursor_ = text_.size();
    layOut();
}

void EditBox::onExit() {
    // Cleared before the focus goes, so leaving the scene reports no end of editing. A box that
    // enters a scene again needs it set anew.
    onEditingEnd = nullptr;
    if (hasFocus()) input().setFocus(nullptr);
}

// The limit counts characters, not bytes, and cuts off the rest: with 98 of 100 in place, a paste
// of 5 adds 2. Control characters are skipped and do not count.
void EditBox::insert(std::string_view utf8) {
    auto length = std::ranges::count_if(text_, startsCharacter);
    for (std::size_t at = 0; at < utf8.size() && length < options_.maxLength; at = nextCharacter(utf8, at)) {
        if (isControl(utf8[at])) continue;
        const std::string_view character = utf8.substr(at, nextCharacter(utf8, at) - at);
        text_.insert(cursor_, character);
        cursor_ += character.size();
        ++length;
    }
}

void EditBox::erase(std::size_t from, std::size_t to) {
    text_.erase(from, to - from);
    cursor_ = from;
}

void EditBox::insertText(std::string_view utf8) {
    std::string typed(utf8);
    // The start of the text counts as following a space, so "new york" typed into an empty box
    // becomes "New York". Only the letters a to z change.
    char before = cursor_ > 0 ? text_[cursor_ - 1] : ' ';
    for (char& letter : typed) {
        if (options_.capitalizesWords && before == ' ' && letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
        before = letter;
    }
    insert(typed);
    changed();
}

void EditBox::pressKey(EditKey key) {
    switch (key) {
        case EditKey::Backspace: erase(previousCharacter(text_, cursor_), cursor_); return changed();
        case EditKey::Delete: erase(cursor_, nextCharacter(text_, cursor_)); return changed();
        case EditKey::Left: cursor_ = previousCharacter(text_, cursor_); break;
        case EditKey::Right: cursor_ = nextCharacter(text_, cursor_); break;
        case EditKey::Home: cursor_ = 0; break;
        case EditKey::End: cursor_ = text_.size(); break;
        case EditKey::Enter:
            input().setFocus(nullptr);
            if (onReturn) onReturn();
            return;
    }
    layOut();
}

void EditBox::loseFocus() {
    layOut();
    if (onEditingEnd) onEditingEnd();
}

void EditBox::changed() {
    layOut();
    if (onChange) onChange();
}

void EditBox::setPlaceholder(std::string text) {
    options_.placeholder = std::move(text);
    layOut();
}

void EditBox::layOut() {
    label_->setFontSize(text_.empty() && options_.placeholderFontSize > 0 ? options_.placeholderFontSize
                                                                          : options_.fontSize);
    float caretX = 0;
    // To find the caret's place the label briefly holds just the text before the cursor, so this
    // comes after the font size is set and before the full text goes in. Without the focus caretX
    // stays 0.
    if (hasFocus() && cursor_ > 0) {
        label_->setText(text_.substr(0, cursor_));
        caretX = label_->endOfText().x;
    }
    // Long text slides left to keep the caret in sight.
    const float start = std::min(kPadding, width() - kPadding - caretX);
    label_->setText(text_.empty() ? options_.placeholder : text_);
    label_->setOpacity(text_.empty() ? kPlaceholderOpacity : 255);
    label_->setPosition(start, height() / 2);

    // With a width of 200 and caretX at 250, start is min(5, -55) = -55, which puts the caret at
    // 195.
    caret_->setPosition(start + caretX, (height() - caret_->height()) / 2);
    // Each layout restarts the blink, so the caret stays solid while typing. It has to be shown
    // again here, as the stopped blink may have left it hidden.
    caret_->stopAllActions();
    caret_->setVisible(hasFocus());
    if (hasFocus()) caret_->run(forever(delay(kBlinkSeconds), hide(), delay(kBlinkSeconds), show()));
}

}  // namespace engine
