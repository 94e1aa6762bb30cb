/*
 * Builds the popup that collects a player name and an optional picture address, and answers
 * through one of two callbacks. The button and the return key of either field lead to submit(),
 * which checks the name, calls the account callback and closes. Any other way out ends in the
 * destructor, which calls the cancel callback if it is still set.
 */
#include "host/sign_in_dialog.h"

#include "widgets/overlay.h"
#include "widgets/text_field.h"

namespace host {

using namespace engine;

namespace {

constexpr size_t kShortestName = 3;
constexpr int kLongestName = 10;
constexpr int kLongestAddress = 300;
constexpr Color kWarning{200, 40, 40};

}  // namespace

void SignInDialog::ask(const std::string& lastName, OnAccount onAccount, Callback onCancel) {
    auto dialog = make<SignInDialog>(std::move(onAccount), std::move(onCancel));
    dialog->name_->setText(lastName);
    coverScene(std::move(dialog));
}

SignInDialog::~SignInDialog() {
    if (onCancel_) onCancel_();
}

void SignInDialog::init() {
    panel({568, 305}, {560, 450});
    title(phrase("Your Account"), {568, 525}, {520, 110});
    picture("Host_Cloud.png", {385, 400});
    name_ = addTextField(content(), {635, 400}, {{340, 58}, phrase("Enter Name..."), kLongestName});
    photoUrl_ =
        addTextField(content(), {568, 318}, {{474, 50}, phrase("Picture address (optional)"), kLongestAddress, false});
    name_->onReturn = photoUrl_->onReturn = [this] { submit(); };
    note_ = label(phrase("Accounts are kept on this computer and need no password. Use the same name to get your "
                         "progress back."),
                  {568, 238}, {.size = 24, .box = {480, 88}, .color = kInk});
    button(phrase("Sign In"), {568, 145}, {.size = {220, 76}, .fontSize = 36}, [this] { submit(); });
    closeButton({830, 515});
    zoomIn();
}

void SignInDialog::submit() {
    // The return key can still arrive while the popup closes; without this the account callback
    // could run twice.
    if (isClosing()) return;
    const std::string name = typedText(name_);
    // "Al" stops here: the dialog stays open with onCancel_ still set, so closing it afterwards
    // counts as a cancel.
    if (name.size() < kShortestName) {
        note_->setText(MultiLanguage("Name Must be at-least 3 Characters!"));
        note_->setTextColor(kWarning);
        return name_->focus();
    }
    // Dropped before the answer goes out, so that the destructor does not report a cancel as well.
    onCancel_ = nullptr;
    onAccount_(name, typedText(photoUrl_));
    close();
}

}  // namespace host
