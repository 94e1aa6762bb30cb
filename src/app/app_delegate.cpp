#include "app/app_delegate.h"

#include "app/splash_screen.h"
#include "engine/scene/director.h"
#include "foundation/reward_effects.h"
#include "foundation/screen.h"
#include "foundation/sound.h"
#include "foundation/startup.h"

using namespace engine;

AppDelegate::~AppDelegate() {
    payPendingCredits();
}

void AppDelegate::finishLaunching() {
    LoadDefaultPlistOnce = false;
    loadVolumeSettings();
    director().setScreenFit(fitScreen);
    director().replaceScene<SplashScreen>();
}

void AppDelegate::enterBackground() {
    payPendingCredits();
    director().pause();
}

void AppDelegate::enterForeground() {
    director().resume();
}
