// The first scene: it shows the studio's picture, runs the start-up configuration and hands over to the title screen.
#pragma once

#include "engine/scene/node.h"

class SplashScreen : public engine::Layer {
protected:
    void init() override;

private:
    void RunMyScene();
};
