/*
 * Asks the player to confirm deleting the saved data, and on Yes swaps the question for a second
 * popup that carries out the deletion. That popup shows a cloud plate, waits half a second and
 * passes DataSave::RemoveAllDataFromServer to awaitServerEdit, which answers through one of two
 * callbacks. Success changes the plate's text and closes the popup 2 s later; failure closes it
 * with the text unchanged.
 */
#include "online/popups/data_deletion.h"

#include "online/data_save.h"
#include "online/popups/sync_progress.h"
#include "online/popups/waiting.h"

using namespace engine;

void DeleteCnfrm::init() {
    panel({568, 345}, {472, 379});
    // The question's title is plain white, a little larger than most, 2 points right of the ribbon's middle.
    TextLook heading = kTitleBarLook;
    heading.size = 47;
    heading.outline = {};
    const TitleBar ribbon = addTitleBar(content(), phrase("Are You Sure?"), {567, 526}, {}, heading, 22);
    ribbon.label->setPosition(ribbon.label->position() + Vec2{2, 0});
    // Each caption hangs 2 points under its picture's foot.
    const auto captionUnder = [this](engine::Node* picture, const char* text, float width) {
        const engine::Vec2 foot = picture->position() - engine::Vec2{0, picture->height() / 2 + 2};
        // The box is 50 tall and placed by its middle, so going 25 further down puts its top edge
        // at the foot.
        label(text, foot - engine::Vec2{0, 25}, {.font = kFontDisplay, .size = 28, .box = {width, 50}, .color = kInk});
    };
    captionUnder(picture("VB2_DeleteCnfrmCup.png", {459, 450}), phrase("Your game Progress"), 130);
    picture("VB2_DeleteCnfrmarrow.png", {567, 470});
    captionUnder(picture("VB2_DeleteCnfrmdustbin.png", {669, 450}), phrase("Permanently Delete"), 160);
    label(phrase("Are you sure you want to delete all your saved Data?"), {568, 315},
          {.font = kFontDisplay, .size = 30, .box = {405, 65}, .color = {94, 86, 29}});

    // Each answer acts on the tap itself.
    const Tap atOnce{.delay = 0};
    const ButtonLayout words{.text = {0, -2}, .textBox = {120, 32}};
    button(
        phrase("Yes"), {465, 226},
        {.color = ButtonColor::Red, .fontSize = 32, .layout = words, .outline = Color{154, 0, 0}},
        [this] {
            // The new popup hangs on the parent, not on this one, so that it outlives the removal
            // that follows.
            openPopup<DataDelete>(parent(), 100000);
            removeFromParent();
        },
        atOnce);
    button(
        phrase("No"), {671, 226}, {.fontSize = 32, .layout = words, .outline = Color{6, 95, 0}}, [this] { close(); },
        atOnce);
    closeButton({782, 517}, {}, atOnce);
    showAtOnce();
}

void DataDelete::init() {
    auto* message = addCloudPlate(content(), phrase("Data is being deleted..."));
    const auto done = [this, message] {
        message->setText(MultiLanguage("Your saved data has been deleted."));
        lockThen(2, [this] { close(); });
    };
    lockThen(0.5f, [this, done] {
        // No settle time is given, so the success callback runs as soon as the write is confirmed.
        awaitServerEdit(this, {"DeleteData", DataSave::RemoveAllDataFromServer, done, [this] { close(); }});
    });
}
