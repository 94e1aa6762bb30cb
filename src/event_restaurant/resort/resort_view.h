// The resort as the player handles it: it is dragged sideways, every unbuilt object has a thumb with its price, and a
// finger held on a built one fills a ring.
#pragma once

#include <array>
#include <functional>

#include "engine/gfx/progress.h"
#include "event_restaurant/resort/resort.h"
#include "widgets/sprites.h"

class ResortView : public engine::Node {
public:
    struct Owner {
        std::function<bool()> takesInput;
        std::function<void(int object)> onLongPress;
    };
    explicit ResortView(Owner owner) : owner_(std::move(owner)) {}

    Resort& resort() const { return *resort_; }

    // Thumbs. That of a built object stays hidden.
    MSSprite& thumb(int object) const { return *thumbs_[object]; }
    void ShowUpgradeThumb();
    void HideUpgradeThumb();

    // Whether the present or last touch moved the resort, and so was no tap.
    bool wasDragged() const;
    void scrollToStart();
    // At half its size the whole resort is the view behind the kitchen's customers.
    void becomeBackdrop();
    void comeBack();

protected:
    void init() override;

private:
    void CreateUpgradeBTN(int object);
    void CreateLongPress();
    void touchBegan(engine::Vec2 world);
    void touchMoved(const engine::Touch& touch);
    bool scrollBy(float distance);
    void ShowLongPressProgress(int object);
    void StopLongPressProgress();

    Owner owner_;
    Resort* resort_ = nullptr;
    std::array<MSSprite*, kDecorCount> thumbs_{};
    MSSprite* ringHolder_ = nullptr;
    engine::Progress* ring_ = nullptr;
    float xAtTouch_ = 0;
    float xBeforeLevel_ = 0;
};
