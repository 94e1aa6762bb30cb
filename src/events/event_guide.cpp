/*
 * Builds the guide's cards and arrows from the lists it was given, sets them moving, and closes on
 * a tap. Once the guide is closed, its board is locked for half a second and the tap is reported
 * to the tutorial. The board is held by reference until then, so it must outlive the guide.
 */
#include "events/event_guide.h"

#include "widgets/hint_identities.h"

using namespace engine;

namespace {

// The guide dims the board a little less than a popup does.
constexpr int kDimOpacity = 220;

constexpr int kZ = 100;
constexpr float kStagger = 0.05f;

TextLook captionLook(float width) {
    return {.font = kFontDisplay, .size = 40, .box = {width, 40}, .color = {255, 255, 0}, .outline = {{190, 0, 0}, 2}};
}

}  // namespace

void EventGuide::showOver(TapLayer& board, std::vector<Picture> pictures, std::vector<Arrow> arrows) {
    openPopup<EventGuide>(&board, kZ, kNoTag, std::move(pictures), std::move(arrows))->onClose([&board] {
        board.lockFor(0.5f);
        reportHintTap(&board, kHintAnywhere);
    });
}

void EventGuide::init() {
    dimmer()->setOpacity(kDimOpacity);
    float wait = 0;
    for (const auto& [name, position, caption] : pictures_) {
        // Each comes from, and bobs towards, the nearer edge.
        const Vec2 outwards{0, position.y > kScreenCenter.y ? 1 : -1};
        auto* card = picture(name, position + outwards * 800);
        addLabel(card, caption, {card->width() / 2, -30}, captionLook(280));
        // Cards set off 0.05 seconds apart, the third after 0.1, and then bob 20 points out and
        // back.
        card->run(sequence(delay(wait), moveTo(0.7f, position).eased(Ease::BackInOut),
                           forever(moveBy(1, outwards * 20), moveBy(1, outwards * -20))));
        wait += kStagger;
    }
    // Starting again from zero lets the arrows grow while the cards fly in, not after them.
    wait = 0;
    for (const auto& [name, position, rotation, scale] : arrows_) {
        auto* arrow = picture(name, position);
        arrow->setRotation(rotation);
        arrow->setScale(0);
        arrow->run(sequence(delay(wait), scaleTo(1, scale).eased(Ease::BackInOut)));
        wait += kStagger;
    }
    setBackButton(onTap(label(phrase("Tap to continue"), {568, 50}, captionLook(300)), [this] { dismiss(); }));
    // Outlasts the entrances: a fourth arrow would be full size after 0.15 + 1 seconds.
    lockFor(2);
}

bool EventGuide::interceptTap(Vec2 /*world*/) {
    dismiss();
    return true;
}

void EventGuide::dismiss() {
    content()->setVisible(false);
    close();
}
