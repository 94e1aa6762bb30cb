// Asks before leaving a running level, which costs a heart unless unlimited hearts run. The cross leads back to a new
// pause screen.
#pragma once

#include "foundation/popup.h"

class KQQuitPopup : public Popup {
protected:
    void init() override;

private:
    void breakHeart();
    void quit();

    MSSprite* heart_ = nullptr;
};
