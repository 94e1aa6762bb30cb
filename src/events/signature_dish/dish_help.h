// The two explanations of the signature dish.
#pragma once

#include "widgets/popup.h"

// The rose that edges the event board's title and the welcome's ribbons.
inline constexpr engine::Color kDishRose{227, 26, 80};

// The event's four steps, shown once by the map's tutorial.
class SignatureDish_Welcome : public Popup {
protected:
    void init() override;

private:
    void showHintDesc();

    MSSprite* header_ = nullptr;
    engine::Label* heading_ = nullptr;
    TextButton* start_ = nullptr;
};

// Which events give which ingredients.
class SignatureDish_InfoPopup : public Popup {
protected:
    void init() override;
};
