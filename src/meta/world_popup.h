// All restaurants side by side, with their levels, keys and locks: the way to any open restaurant's map.
#pragma once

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
};
