// Offers one design of an unbuilt object for its stars. What buying does is up to the opener.
#pragma once

#include "widgets/popup.h"

class DecorPurchasePopup : public Popup {
public:
    DecorPurchasePopup(int object, int design, Callback onBuy, Callback onCancel)
        : object_(object), design_(design), onBuy_(std::move(onBuy)), onCancel_(std::move(onCancel)) {}

    const engine::Node& buyButton() const { return *buy_; }

protected:
    void init() override;

private:
    int object_;
    int design_;
    Callback onBuy_;
    Callback onCancel_;
    MSSprite* buy_ = nullptr;
};
