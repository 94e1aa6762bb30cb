/*
 * Builds the whole alert in init() with the title bar and the lock hidden; SetTextName() then
 * fills in the message and shows whichever of the two is asked for. showAlert() does both for a
 * plain message and returns the alert, so that the caller can still attach what OK does.
 */
#include "widgets/alert.h"

#include "state/dispatch.h"

using namespace engine;

void KQAleartMsgCommon::init() {
    auto* back = panel({568, 351}, {440, 309});
    // The item's name stands a little left of and over the ribbon's middle.
    constexpr Size kBar{476, 109};
    constexpr Vec2 kNameOnBar{233, 81.5f};
    title_ = addTitleBar(content(), phrase("Item"), {568, 485}, kBar,
                         {.size = 55, .box = {250, 55}, .outline = {{227, 45, 91}, 3}});
    title_.label->setPosition(kNameOnBar);
    title_.bar->setVisible(false);
    lock_ = picture("UPlock.png", {568, 420});
    lock_->setScale(0.9f);
    lock_->setVisible(false);
    message_ =
        label(phrase("Your energy already full."), {568, 378}, {.size = 37, .box = {376, 122}, .color = kDarkInk});
    ok_ = button(phrase("OK"), {568, 253},
                 {.fontSize = 45, .layout = ButtonLayout{.text = {0, -2}, .textBox = {145, 47}}}, [this] {
                     // Runs before the alert closes, so the callback still finds it open.
                     if (onOk_) onOk_();
                     close();
                 });
    auto* cross = closeButton({772, 479});

    enter({{0.1f, {back}}, {0.2f, {title_.bar}}, {0.3f, {lock_}}, {0.4f, {message_}}, {0.5f, {ok_}}, {0.6f, {cross}}},
          {.buttonsTakeTapsPoppingIn = true});
}

void KQAleartMsgCommon::SetTextName(std::string_view text, bool showLock, std::optional<int> titleItem) {
    message_->setText(MultiLanguage(text));
    if (showLock) {
        lock_->setVisible(true);
        // The message and OK move down to make room for the lock at 420. A later call without the
        // lock does not move them back.
        message_->setY(300);
        ok_->setY(210);
    }
    if (titleItem) {
        title_.bar->setVisible(true);
        title_.label->setText(MultiLanguage(CMNGetItemName(*titleItem)));
    }
}

KQAleartMsgCommon* showAlert(Node* parent, std::string_view text, int z, int tag) {
    auto* alert = openPopup<KQAleartMsgCommon>(parent, z, tag);
    alert->SetTextName(text);
    return alert;
}
