// Ends a won shift of a regular restaurant: it books the progress and the rewards once, celebrates, offers to double
// the coins for a video, and leads back to the map.
#pragma once

#include "widgets/popup.h"

class RewardBox;

class KQCompleteScreen : public Popup {
protected:
    void init() override;

private:
    engine::Node* addChef();
    void addButtons();
    std::vector<Step> DailyTaskCreate();
    void celebrate(float entranceSeconds);
    void CheckForhint();
    void doubleCoins();
    void withdrawDoubleCoins();

    RewardBox* rewards_ = nullptr;
    TextButton* next_ = nullptr;
    TextButton* double_ = nullptr;
    bool doubled_ = false;
};
