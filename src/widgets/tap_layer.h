// A layer whose buttons are declared, each with a lambda. It does what all buttons share: the hit test, the sound and
// the squash, the short wait before the effect, the lock against a second tap, the tutorial gate and the back key.
// Popups derive from Popup; full screens and displays derive from this. See docs/screens.md.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

// How a button answers a tap.
struct Tap {
    // From the tap to the effect. The layer is locked meanwhile; 0 acts at once.
    float delay = 0.2f;
    // The lock lasts this much longer.
    float hold = 0;
    // While a hint runs, the button answers only if the hint points at this identity. Without one it always answers.
    std::optional<int> identity;
    bool sound = true;
    bool squash = true;
    // Once the layer is unlocked it answers while it is still popping in, even where the layer's other buttons wait
    // until they stand.
    bool whilePoppingIn = false;
    // Asked at each tap; while it says no, the tap passes to whatever lies below.
    std::function<bool()> when;
};

class TapLayer : public engine::Layer {
public:
    using Callback = std::function<void()>;

    // Holds the layer's pictures. While it runs any action (but one tagged kActionOpenToTaps, popup_effects.h) the
    // layer is locked and takes no taps.
    engine::Node* content() const { return content_; }
    bool isModal() const { return modal_; }
    bool isLocked() const;
    void lockFor(float seconds);
    // Locks until `then` is called.
    void lockThen(float seconds, Callback then);
    // For the way out: nothing unlocks the layer again.
    void lockForGood();

    // Makes any node below this layer a button, for as long as it exists. It answers while it is shown, to a touch
    // that begins and ends on it. Of two overlapping buttons the one declared later wins.
    template <class T>
    T* onTap(T* node, Callback effect, Tap how = {}) {
        buttons_.push_back({node, std::move(effect), std::move(how)});
        return node;
    }
    // The first shown button that a hint can know by that identity; null when there is none.
    engine::Node* buttonWithIdentity(int identity) const;
    // The back key presses this button.
    void setBackButton(engine::Node* button) { backButton_ = button; }

    // Calls `reward` whenever a rewarded video of that placement has been watched to its end, as a look at its flag
    // every `interval` seconds finds it; an interval of 0 looks every frame.
    void onVideoReward(const std::string& placement, Callback reward, float interval = kVideoLookSeconds);
    static constexpr float kVideoLookSeconds = 0.25f;

protected:
    // A modal layer keeps every touch and the back key from what lies under it; any other takes only its buttons'.
    explicit TapLayer(bool modal);

    // Sees each tap of an unlocked layer first; true uses it up.
    virtual bool interceptTap(engine::Vec2 /*world*/) { return false; }
    // Once the layer is unlocked its buttons take taps while they are still popping in, as the popups of the shop,
    // the rewards and the maps do; by default a button takes none until it stands.
    void takeTapsOnButtonsPoppingIn() { buttonsWaitForPopIn_ = false; }

private:
    struct Button {
        engine::Handle<> node;
        Callback effect;
        Tap how;
    };

    static bool answers(const Button& button);
    const Button* buttonAt(engine::Vec2 world) const;
    void touchEnded(const engine::Touch& touch);
    bool pressBackButton();
    void press(Button button);

    bool modal_;
    bool buttonsWaitForPopIn_ = true;
    engine::Node* content_;
    std::vector<Button> buttons_;
    engine::Handle<> backButton_;
};
