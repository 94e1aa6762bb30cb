// The dice game's board: the ring of squares with the player's marker, the key box in its middle, and the Roll button.
//
// A roll is settled at the tap. The dice and the marker's walk only show it, so leaving meanwhile loses nothing.
#pragma once

#include "events/roll_dice/dice_event.h"
#include "widgets/popup.h"

class RollDicePAPopup : public Popup {
protected:
    void init() override;

private:
    // Building
    void addButtons();
    void addKeyBox();
    void addMarker();
    void SetupRewards(bool animate);

    // A roll, from the tap to the chest
    void roll();
    void DiceEffect(const DiceRoll& roll);
    void walkMarker(int from, const DiceRoll& roll);
    void RewardCollectEffect(const DiceRoll& roll);
    void checkRDKeysCollected();
    void completeRewardAction();

    void setRolling(bool rolling);
    bool canRoll() const;
    void showKeys();
    void showHint();

    engine::Node* ring_ = nullptr;
    engine::Node* squares_ = nullptr;  // A picture for each square that is not taken, tagged with its number.
    MSSprite* marker_ = nullptr;
    TextButton* rollButton_ = nullptr;
    engine::Label* tokens_ = nullptr;
    MSSprite* keyIcon_ = nullptr;
    engine::Progress* keyBar_ = nullptr;
    engine::Label* keyCount_ = nullptr;
    std::vector<Gift> chestGifts_;
    std::optional<EarnedGifts> rolledGift_;
    bool rolling_ = false;
};
