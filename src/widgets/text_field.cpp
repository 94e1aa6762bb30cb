/*
 * Builds a text entry box centred on a stretchable backing picture, and reads its content back
 * without outer blanks.
 */
#include "widgets/text_field.h"

#include "widgets/labels.h"
#include "widgets/sprites.h"

using namespace engine;

EditBox* addTextField(Node* parent, Vec2 position, const TextFieldLook& look) {
    auto* back = createSC9Sprite(parent, "UI_TextField.png", position, look.size);
    // The box is 16 points narrower than its backing, which leaves 8 free on each side once it is
    // centred.
    auto* box = back->add<EditBox>(EditBoxOptions{.size = {look.size.width - 16, look.size.height},
                                                  .font = kFontSystem,
                                                  .fontSize = look.fontSize,
                                                  .color = look.color,
                                                  .placeholder = MultiLanguage(look.placeholder),
                                                  .placeholderFontSize = look.placeholderFontSize,
                                                  .maxLength = look.maxLength,
                                                  .capitalizesWords = look.capitalizesWords});
    box->setPosition(centerOf(back));
    return box;
}

std::string typedText(const EditBox* box) {
    const std::string& text = box->text();
    const size_t first = text.find_first_not_of(' ');
    // Blanks alone give an empty string. "  Ann B " has first 2 and last 6, so 5 characters
    // remain: "Ann B". Only spaces are cut; tabs stay.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}
