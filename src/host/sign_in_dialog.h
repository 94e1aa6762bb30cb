// Asks for the player name under which to sign in. It answers exactly once, also when its scene goes first.
#pragma once

#include "engine/ui/edit_box.h"
#include "widgets/popup.h"

namespace host {

class SignInDialog : public Popup {
public:
    using OnAccount = std::function<void(const std::string& name, const std::string& photoUrl)>;

    static void ask(const std::string& lastName, OnAccount onAccount, Callback onCancel);

    SignInDialog(OnAccount onAccount, Callback onCancel)
        : onAccount_(std::move(onAccount)), onCancel_(std::move(onCancel)) {}
    ~SignInDialog() override;

protected:
    void init() override;
    void onEnter() override { name_->focus(); }

private:
    void submit();

    OnAccount onAccount_;
    Callback onCancel_;
    engine::EditBox* name_ = nullptr;
    engine::EditBox* photoUrl_ = nullptr;
    engine::Label* note_ = nullptr;
};

}  // namespace host
