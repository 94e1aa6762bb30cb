/*
 * Readies the stored-state flag and the volume before the first scene is set, pauses a running
 * kitchen and then the director when the screen is lost, and resumes the director on return.
 */
#include "app/app_delegate.h"

#include "app/splash_screen.h"
#include "app/startup.h"
#include "engine/scene/director.h"
#include "level/boost_top_panel.h"
#include "restaurants/kit/kitchen.h"
#include "state/sound.h"
#include "widgets/screen.h"
#include "widgets/tags.h"

using namespace engine;

AppDelegate::~AppDelegate() = default;

void AppDelegate::finishLaunching() {
    clearLoadDefaultPlistOnce();
    loadVolumeSettings();
    director().setScreenFit(fitScreen);
    director().replaceScene<SplashScreen>();
}

void AppDelegate::enterBackground() {
    // A shift comes back to its pause screen.
    Kitchen* kitchen = Kitchen::running();
    // With no kitchen running, or no such panel in it, just the director is paused.
    if (auto* panel = kitchen ? kitchen->child<BoostTopPanel>(kTagBoosterPanel) : nullptr) panel->pauseForAbsence();
    director().pause();
}

void AppDelegate::enterForeground() {
    director().resume();
}
