// What the popups of the shop and the rewards have in common: buttons that play a video, the entrance that gives way
// to a tutorial, and the reward that is paid even when the popup never gets to hand it over.
#pragma once

#include <optional>

#include "widgets/popup.h"

class ShopPopup : public Popup {
public:
    // Makes a button that asks for the rewarded video of that placement; onVideoReward hears the answer. Its icon
    // wobbles as every video button's does, or, given `iconRest`, beats with rests that long.
    TextButton* addVideoButton(engine::Node* parent, std::string_view text, engine::Vec2 position, ButtonLook look,
                               const char* placement, Tap how = {.delay = 0, .hold = 1},
                               std::optional<float> iconRest = std::nullopt);

protected:
    // While a hint runs, the parts stand in place at once, so that the hand has something to point at.
    void enterUnlessHinted(const std::vector<Step>& steps);
    // The cross of a popup that changes the wallet or the day's progress: it also saves them to the cloud.
    MSSprite* savingCloseButton(engine::Vec2 position, Tap how = {});
    // An empty page over the whole popup, with a dimmer of its own that fades in.
    struct Cover {
        engine::Node* page;
        MSSprite* dimmer;
    };
    Cover addCover(float dimAfter, float dimSeconds);

    // From `owe` until `settle`, `pay` is called if the popup is taken away or the game ends. It touches no node.
    void owe(Callback pay) { debt_ = std::move(pay); }
    void settle() { debt_ = nullptr; }
    void onExit() override;

private:
    Callback debt_;
};
