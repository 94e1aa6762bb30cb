// A line of typed text on its backing picture.
#pragma once

#include <string>

#include "engine/ui/edit_box.h"

struct TextFieldLook {
    engine::Size size;
    const char* placeholder;  // Translated.
    int maxLength;
    bool capitalizesWords = true;
    float fontSize = 24;
    float placeholderFontSize = 0;  // 0: the typed text's size
    engine::Color color{125, 68, 58};
};

// The backing picture is the box's parent.
engine::EditBox* addTextField(engine::Node* parent, engine::Vec2 position, const TextFieldLook& look);

// What was typed, without the blanks around it.
std::string typedText(const engine::EditBox* box);
