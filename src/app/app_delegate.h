// The application: what the game does when it is launched, loses and regains the screen, and ends.
#pragma once

#include "engine/platform/application.h"

class AppDelegate : public engine::Application {
public:
    ~AppDelegate() override;

    void finishLaunching() override;
    void enterBackground() override;
    void enterForeground() override;
};
