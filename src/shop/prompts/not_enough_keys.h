// Tells how many keys the way on takes, and offers to find the next level that still has one.
#pragma once

#include "widgets/popup.h"

class KQNotEnoughKeys : public Popup {
public:
    // With `showNewCafe` it advertises the restaurant that the keys would open.
    void KQPopupEnter(int truck, int requiredKeys, bool showNewCafe);

private:
    std::vector<engine::Node*> createKeyCount(int requiredKeys, float y);
    engine::Node* createNewCafeTag();
    engine::Node* createGiftNote();
    void findKeys();
};
