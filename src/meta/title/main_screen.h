// The title screen. Start takes a new player straight into the first level, and everyone else to the furthest map.
#pragma once

#include <memory>

#include "widgets/labels.h"
#include "widgets/sprites.h"
#include "widgets/tap_layer.h"

class KQMainScreen : public TapLayer {
public:
    KQMainScreen() : TapLayer(false) {}

protected:
    void init() override;
    void update(float seconds) override;
    bool interceptTap(engine::Vec2 world) override;

private:
    void addStartButton();
    void addSaveProgressButton();
    void addCornerButtons();
    void showAccount();
    void start();
    // Covers the title with the loading overlay after a moment, and goes on once it has stood for its time.
    void coverAndGo(float coverDelay, float loadingSeconds, Callback go);
    void askToExit();

    MSSprite* saveProgressButton_ = nullptr;
    bool showsSignedIn_ = false;
};

// The title screen, as the splash and the choice of a language open it.
std::unique_ptr<engine::Node> makeTitleScreen();
