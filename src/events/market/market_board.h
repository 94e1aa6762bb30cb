// The market's board: the stock on a stall, three orders, and the trolley that serves the one that is tapped.
//
// An order is paid for and counted at the tap. The trolley's trip only shows it, so leaving meanwhile loses nothing.
#pragma once

#include <array>
#include <optional>

#include "events/gifts.h"
#include "events/level_counters.h"
#include "widgets/popup.h"

class MEvent_PAPopup : public Popup {
public:
    static constexpr int kOrderSlots = 3;

protected:
    void init() override;

private:
    // What shows one kind of item.
    struct Goods {
        MSSprite* onTable;
        engine::Label* stock;
        MSSprite* inTrolley;
    };
    struct Order {
        MSSprite* picture;
        engine::Node* itemIcons;
        int combination;
    };

    // Building
    void addProgress();
    void addTable();
    void addOrders();
    void addTrolley();

    // Serving
    void generateOrders(int slot);
    void OrderItemCollectEffect(int slot);
    void loadTrolley(int item);
    void resetTrolly();
    void showProgress();
    void openRewardOver(engine::Node* parent);

    void showHint();
    void leave();

    std::array<Goods, kMarketItemCount> goods_{};
    std::array<Order, kOrderSlots> orders_{};
    MSSprite* trolley_ = nullptr;
    engine::Progress* bar_ = nullptr;
    engine::Label* served_ = nullptr;
    std::optional<EarnedGifts> reward_;
};
