// Asks before leaving a running level, which costs a heart unless unlimited hearts run. The cross leads back to where
// the player came from, which `back` opens anew beside the popup: the pause screen opens it with itself.
#pragma once

#include <functional>

#include "widgets/popup.h"

class KQQuitPopup : public Popup {
public:
    explicit KQQuitPopup(std::function<void(engine::Node& parent)> back) : back_(std::move(back)) {}

protected:
    void init() override;

private:
    void breakHeart();
    void quit();

    std::function<void(engine::Node& parent)> back_;
    MSSprite* heart_ = nullptr;
};
