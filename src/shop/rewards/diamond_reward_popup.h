// Hands over a small reward of diamonds or coins, paid as it opens. Each video pays it once more; only Claim closes
// the popup.
#pragma once

#include "shop/shop_popup.h"
#include "widgets/reward_effects.h"

class KQDiamondRewardPopup : public ShopPopup {
public:
    // What a video for diamonds is worth.
    static int drawDiamondAmount();

    void KQPopupEnter(bool diamonds, int amount);

private:
    Unshown paid_;  // Until Claim shows it flying.
};
