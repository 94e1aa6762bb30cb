#include "widgets/labels.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/actions.h"
#include "engine/text/font.h"
#include "widgets/sprites.h"

using namespace engine;

namespace {

float anchorFor(HAlign align) {
    if (align == HAlign::Center) return 0.5f;
    return align == HAlign::Left ? 0 : 1;
}

}  // namespace

Label* addLabel(Node* parent, std::string_view text, Vec2 position, const TextLook& look) {
    std::string translated = MultiLanguage(text);
    // A translation keeps the look's face when that face has all of its letters, as German and French do in the
    // display face; any other is set wholly in the plain face, so that two designs never meet in one label.
    const Font* wanted = LanguageID == 0 ? nullptr : Font::named(look.font);
    const char* font = !wanted || wanted->hasAll(translated) ? look.font : kFontSystem;
    auto* label = parent->addChild(make<Label>(std::move(translated), font, look.size), look.z);
    if (look.box != Size{}) label->fitInto(look.box);
    label->setAlignment(look.align);
    label->setAnchor({anchorFor(look.align), 0.5f});
    label->setPosition(position);
    label->setTextColor(look.color);
    label->setOutline(look.outline.color, look.outline.width);
    label->setBold(look.bold);
    return label;
}

Label* createLabelTTF(Node* parent, std::string_view text, const char* font, float size, Size box, Vec2 position,
                      Color color) {
    return addLabel(parent, text, position, {.font = font, .size = size, .box = box, .color = color});
}

// A screen makes its counters in one frame; were they all asked again in one frame too, every such frame would cost
// them all. Each label takes the next of these shares of its interval for its first asking, so that they come by turns.
constexpr unsigned kTextPhases = 8;

void keepText(Label* label, std::function<std::string()> text, float interval) {
    static unsigned nextPhase = 0;
    const float firstIn = interval * static_cast<float>(nextPhase++ % kTextPhases + 1) / kTextPhases;
    label->setText(text());
    label->schedule(
        "keepText", interval,
        [label, text = std::move(text)] {
            std::string fresh = text();
            if (fresh != label->text()) label->setText(std::move(fresh));
        },
        engine::kEndless, firstIn);
}

std::string minutesText(int seconds) {
    seconds = std::max(seconds, 0);
    return format("%02d:%02d", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string hoursText(int seconds) {
    seconds = std::max(seconds, 0);
    return format("%02d:%s", seconds / kSecondsPerHour, minutesText(seconds % kSecondsPerHour));
}

void showDescriptionTag(Node* parent, std::string_view text, Vec2 position, float scale) {
    constexpr const char* kName = "DescTag";
    parent->removeChild(kName);

    auto* tag = createTPSprite(parent, "KQ_DescTag.png", position, 1000);
    tag->setName(kName);
    tag->setAnchor({0.5f, 0});
    addLabel(tag, text, centerOf(tag, {0, 10}), {.size = 30, .box = {225, 45}, .color = {94, 16, 116}});
    tag->setScale(0, 1);
    tag->run(sequence(scaleTo(0.1f, 1.1f * scale, scale), scaleTo(0.1f, scale), delay(2), hide()));
}
