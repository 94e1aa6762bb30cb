// The "OUT OF BOOSTER" popup of a running level: it sells one in-level booster at a time. The booster panel pauses the
// level for it, and closing it resumes play.
#pragma once

#include "widgets/popup.h"

class BoosterPurchaseSingle : public Popup {
public:
    static constexpr int kPrice = 33;

    explicit BoosterPurchaseSingle(int booster) : booster_(booster) {}

protected:
    void init() override;

private:
    engine::Node* addOffer(const char* boosterPicture);
    engine::Node* addBalance();
    void buy();

    int booster_;
    engine::Node* buyButton_ = nullptr;
};
