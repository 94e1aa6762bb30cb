// The overlay that stands in front of a change of scene: the restaurant, a bar that fills and a piece of advice. It
// never removes itself; it goes with the scene that its opener replaces.
#pragma once

#include <vector>

#include "widgets/labels.h"
#include "widgets/tap_layer.h"

// What the next overlay shows, which only the setters change.
extern const int& LoadingTextStep;  // 0 after the title, 1 after any overlay, 2 after a won shift.
extern const float& LoadingProgressTime;
void setLoadingTextStep(int step);
// For the next overlay only.
void setLoadingProgressTime(float seconds);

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
