// The one alert of the game: a message with OK and a cross, which is how a refusal is told to the player.
//
//     showAlert(this, phrase("You do not have enough star to purchase"))->onOk([this] { carryOn(); });
#pragma once

#include <optional>

#include "widgets/popup.h"

class KQAleartMsgCommon : public Popup {
public:
    // The text is translated. `titleItem` heads the alert with the name of that item or recipe.
    void SetTextName(std::string_view text, bool showLock = false, std::optional<int> titleItem = std::nullopt);
    // What OK does besides closing; the cross only closes.
    void onOk(Callback callback) { onOk_ = std::move(callback); }

protected:
    void init() override;

private:
    TitleBar title_{};
    MSSprite* lock_ = nullptr;
    engine::Label* message_ = nullptr;
    TextButton* ok_ = nullptr;
    Callback onOk_;
};

KQAleartMsgCommon* showAlert(engine::Node* parent, std::string_view text, int z = 100, int tag = engine::kNoTag);
