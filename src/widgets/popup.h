// The base of every popup: a dimmer over the whole screen, the content with its panel, title and buttons, the entrance
// and the exit. A popup overrides `init`, builds its parts and calls `enter` or `zoomIn`. See docs/screens.md.
#pragma once

#include <functional>
#include <initializer_list>

#include "engine/scene/actions.h"
#include "widgets/popup_effects.h"
#include "widgets/screen.h"
#include "widgets/tags.h"
#include "widgets/tap_layer.h"
#include "widgets/widgets.h"

// How a popup's usual entrance begins.
struct PopupEntrance {
    DimEntrance dim;
    bool sound = true;
    // Once the entrance's lock ends, the buttons take taps while they are still popping in.
    bool buttonsTakeTapsPoppingIn = false;
    // The entrance holds the popup's taps until its last pop-in starts; a popup that holds them for a time of its own
    // turns this off.
    bool holdsTaps = true;
};

class Popup : public TapLayer {
public:
    // Plays the exit that suits the entrance, then removes the popup. Closing twice is harmless.
    void close();
    // Shrinks away in `seconds` in place of the usual exit.
    void closeShrinking(float seconds);
    bool isClosing() const { return closing_; }
    // For the opener: called once, when the popup starts to close.
    void onClose(Callback callback) { onClose_ = std::move(callback); }

protected:
    Popup();

    MSSprite* dimmer() const { return dimmer_; }

    // Parts, added to the content. Texts are translated.
    SC9Sprite* panel(engine::Vec2 position, engine::Size size, std::string_view picture = "Sc9Pop_BG.png");
    SC9Sprite* title(std::string_view text, engine::Vec2 position, engine::Size size = {},
                     const TextLook& look = kTitleBarLook, float textLift = 20);
    MSSprite* picture(std::string_view name, engine::Vec2 position, int z = 0);
    engine::Label* label(std::string_view text, engine::Vec2 position, const TextLook& look);
    TextButton* button(std::string_view text, engine::Vec2 position, const ButtonLook& look, Callback effect,
                       Tap how = {});
    // The cross, which the back key presses too. Without an effect it closes the popup.
    MSSprite* closeButton(engine::Vec2 position, Callback effect = {}, Tap how = {});

    // Parts that pop in together, `delay` seconds into the entrance.
    struct Step {
        float delay;
        std::vector<engine::Node*> parts;
    };
    // The usual entrance: the sound, the dimmer, and the parts one after another. Locked until the last one starts,
    // unless `how` says otherwise.
    void enter(const std::vector<Step>& steps, const PopupEntrance& how = {});
    // The other entrance: the whole content zooms in.
    void zoomIn(const ZoomEntrance& how = {});
    // No entrance: the popup stands as built from its first frame, and leaves as a zoomed one does.
    void showAtOnce() { zoomed_ = true; }
    // Its close removes it in the same frame, with no exit.
    void leaveAtOnce() { leavesAtOnce_ = true; }

private:
    void closeWith(const std::function<void()>& exit);

    MSSprite* dimmer_;
    Callback onClose_;
    bool zoomed_ = false;
    bool dimmerScales_ = false;
    bool leavesAtOnce_ = false;
    bool closing_ = false;
};

// Adds a popup to a screen: openPopup<KQHeartShop>(this, 10000, kPopupHeartShop).
template <class T, class... Args>
T* openPopup(engine::Node* parent, int z, int tag = engine::kNoTag, Args&&... args) {
    return parent->addChild(engine::make<T>(std::forward<Args>(args)...), z, tag);
}

// The popups' dimmer, stretched over the whole screen whatever its shape.
MSSprite* addDimmer(engine::Node* parent);
