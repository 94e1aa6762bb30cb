// The two "Free Pack" offers, each a few coins or diamonds for a rewarded video.
#pragma once

#include "shop/shop_popup.h"

class FreePackOffer : public ShopPopup {
protected:
    struct Parts {
        engine::Node* panel;
        engine::Node* title;
        engine::Node* message;
        engine::Node* watch;
        engine::Node* noThanks;
        engine::Node* cross;
    };
    // Where the two offers' frames differ.
    struct Layout {
        float lift = 0;        // everything stands this many points above the diamonds' offer
        float titleLift = 20;  // the title's words above the ribbon's middle
        float wordsLeft = 15;  // the video button's words left of its middle
        float noThanks = 123;  // the height of "No Thanks", lift included
    };
    // Everything but the pictures of the pack.
    Parts createFrame(bool diamonds, int amount, std::string_view buttonText, const char* placement,
                      const Layout& layout);
};

// Two or three diamonds, as often as the player likes. After the video it makes way for the diamond reward popup.
class KQShortOnDiamond : public FreePackOffer {
protected:
    void init() override;
};

// Offered to a player who cannot pay for an upgrade. Each kind of pack can be had once in a run of the game.
class KQShortOnAutoWatchAd : public FreePackOffer {
public:
    static bool isOnOffer(bool diamonds);
    void KQPopupEnter(bool diamonds);
};
