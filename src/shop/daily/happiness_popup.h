// Lists the day's happiness goals. Starting one covers the list with its countdown; waiting that out pays the coins.
#pragma once

#include <array>
#include <string>

#include "shop/daily/happiness_goals.h"
#include "shop/shop_popup.h"

class KQHappinessGoal : public ShopPopup {
protected:
    void init() override;

private:
    struct Row {
        engine::Node* plate;
        MSSprite* coin;
        TextButton* button;
    };

    Row createRow(int slot);
    void showDone(int slot);

    void TimerPopupOpen(int slot);
    void closeTimer();
    void complete(int slot);
    void followTheDay();

    std::array<Row, kHappinessSlots> rows_{};
    MSSprite* cross_ = nullptr;
    engine::Handle<> timer_;
    std::string shownDays_;
};
