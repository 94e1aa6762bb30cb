// Where lollipops come from. One page makes and hands out the batches; the other sells room to store them. It always
// stands on the map's display, whose lollipop button shows through it.
#pragma once

#include <array>

#include "shop/shop_popup.h"

class MapDisplay;

class KQLollipopPopup : public ShopPopup {
public:
    explicit KQLollipopPopup(MapDisplay& display) : display_(display) {}

protected:
    void init() override;

private:
    enum Page { kFreePage, kStoragePage, kPageCount };

    void createTabs(engine::Node* panel);
    void WhichPopup(Page page);
    void leave();

    // The free page
    std::vector<Step> createFreeLollipop();
    void showProduction();
    void collectTapped();
    void TimerStart();

    // The storage page
    void createLollipopStorage();
    void showStorageScale(float seconds);
    void upgradeStorage();

    MapDisplay& display_;
    Page shownPage_ = kFreePage;
    std::array<engine::Node*, kPageCount> pages_{};
    std::array<MSSprite*, kPageCount> tabs_{};

    engine::Progress* productionBar_ = nullptr;
    engine::Label* countdown_ = nullptr;
    TextButton* collectButton_ = nullptr;
    TextButton* speedUpButton_ = nullptr;

    engine::Progress* capacityBar_ = nullptr;
    engine::Progress* nextCapacityBar_ = nullptr;
    MSSprite* marker_ = nullptr;
    std::vector<engine::Label*> scaleLabels_;
    SC9Sprite* upgradeButton_ = nullptr;
    engine::Label* price_ = nullptr;
};
