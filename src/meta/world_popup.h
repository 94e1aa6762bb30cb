// All restaurants side by side, with their levels, keys and locks: the way to any open restaurant's map.
#pragma once

#include <set>

#include "widgets/popup.h"

namespace engine {
class ScrollView;
}

class KQWorldPopup : public Popup {
protected:
    void init() override;
    void update(float seconds) override;

private:
    void refreshScroll();
    void scrollToRunningTruck();
    void ClaimButtonPressed(engine::Node* card, int truck);

    engine::ScrollView* truckScroll_ = nullptr;
    // Restaurants whose pack was missing when a card was drawn.
    std::set<int> lackedPack_;
};
