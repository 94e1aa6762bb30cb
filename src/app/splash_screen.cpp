/*
 * Shows the picture for 1.5 seconds, then runs the configuration and resumes the sign-in, in that
 * order, and gives way to the title screen half a second later.
 */
#include "app/splash_screen.h"

#include "app/startup.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "meta/title/main_screen.h"
#include "online/demo_class.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"

using namespace engine;

void SplashScreen::init() {
    setX(WidthAdjust);
    createTPSprite(this, "Splash.png", kScreenCenter);
    run(after(1.5f, [this] { RunMyScene(); }));
}

void SplashScreen::RunMyScene() {
    InitDefaultConfiguration();
    demoClass::resumeSignIn();
    run(after(0.5f, [] { director().replaceScene(makeTitleScreen); }));
}
