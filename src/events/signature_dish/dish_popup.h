// The signature dish's screen: a card for each ingredient, the stove with the dish so far, and Cook.
#pragma once

#include "events/signature_dish/signature_dish.h"
#include "widgets/popup.h"

class IngredientCard;

class SignatureDish_Popup : public Popup {
protected:
    void init() override;

private:
    void addCountdown();
    void addCards();
    void addStove();
    void addCookButton();
    void showSources(int ingredient);
    void takeGift(int ingredient);
    void showOnPlate(int ingredient, bool pops);
    void cook();
    void openReward(int cards);

    std::array<IngredientCard*, kIngredientCount> cards_{};
    MSSprite* plate_ = nullptr;
    TextButton* cook_ = nullptr;
};
