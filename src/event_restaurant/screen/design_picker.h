// The option screen: the three designs of an object along the bottom edge, with confirm and close. It does not dim
// the resort, where the opener shows each design that is tapped.
#pragma once

#include <functional>
#include <vector>

#include "widgets/sprites.h"
#include "widgets/tap_layer.h"

class DesignPicker : public TapLayer {
public:
    struct Owner {
        std::function<void(int design)> onPreview;
        // One of these two is called as it closes.
        std::function<void(int design)> onConfirm;
        std::function<void()> onCancel;
    };
    DesignPicker(int object, Owner owner) : TapLayer(true), object_(object), owner_(std::move(owner)) {}

protected:
    void init() override;

private:
    void addBox(int design);
    void markBox(int design);
    void choose(int design);
    void HideUpgradeOptionScreen();

    int object_;
    Owner owner_;
    int chosen_ = 0;
    std::vector<MSSprite*> boxes_;
    MSSprite* confirm_ = nullptr;
    MSSprite* close_ = nullptr;
};
