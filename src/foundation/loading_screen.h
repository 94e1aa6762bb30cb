// The overlay that stands in front of a change of scene: the restaurant, a bar that fills and a piece of advice. It
// never removes itself; it goes with the scene that its opener replaces.
#pragma once

#include <vector>

#include "foundation/labels.h"
#include "foundation/tap_layer.h"

class KQLoadingScreen : public TapLayer {
public:
    KQLoadingScreen() : TapLayer(true) {}

protected:
    void init() override;
    bool interceptTap(engine::Vec2 world) override;

private:
    void showAdvice();

    std::vector<const char*> advice_;
    engine::Label* adviceLabel_ = nullptr;
};
