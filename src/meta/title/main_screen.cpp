/*
 * Builds the title picture with its buttons and decides where Start leads. init places the scenery
 * and the buttons and turns on the per-frame update, which redraws the account button whenever
 * isSignIn no longer matches what the button shows. start picks the next scene: the first level
 * for a new player whose restaurant loads, the map for anyone else. Both ways go through
 * coverAndGo, which puts up the loading overlay and then calls the redirect it was given. The lock
 * that start takes also holds off the exit prompt.
 */
#include "meta/title/main_screen.h"

#include <utility>

#include "level/level_record.h"
#include "meta/prompts/exit_game.h"
#include "meta/settings/settings_popup.h"
#include "meta/title/title_scenery.h"
#include "meta/tutorial/tutorial_scripts.h"
#include "online/account.h"
#include "online/demo_class.h"
#include "online/popups/support_screen.h"
#include "online/popups/sync_progress.h"
#include "state/dispatch.h"
#include "state/packs.h"
#include "state/progress.h"
#include "state/sound.h"
#include "state/stored.h"
#include "widgets/loading_screen.h"
#include "widgets/navigation.h"

using namespace engine;

namespace {

constexpr int kZButtons = 10;
// Far above the buttons at 10. The exit prompt opens at the same height.
constexpr int kZLoading = 1000;
constexpr float kButtonsAppearSeconds = 1.2f;
// Start lets its squash play out before the loading overlay covers the title, a little longer on the way to a map,
// and the overlay then stands a fixed time before the next scene replaces it.
constexpr float kFirstLevelCoverDelay = 0.2f;
constexpr float kFirstLevelLoadingSeconds = 3;
constexpr float kMapCoverDelay = 0.3f;
constexpr float kMapLoadingSeconds = 4;

// Hides the button at once and shows it again through an action after 1.2 seconds. The wait is an
// action of its own, so others can run on the same node beside it, as Start's pulse does.
void appearLater(Node* button) {
    button->setVisible(false);
    button->run(sequence(delay(kButtonsAppearSeconds), show()));
}

// All three conditions must hold. A player still on level 1 of the first truck, but with a sub
// level above 0, already counts as returning and goes to the map.
bool isNewPlayer() {
    const int first = TruckSequence.front();
    return getReachTruck() == first && getReachLevel(first) == 1 && getTruckSubLevel(first, 1) == 0;
}

}  // namespace

void KQMainScreen::init() {
    setLoadingTextStep(0);
    // Drops a notice left from before, so that update opens the sync popup only for one raised
    // while this screen stands.
    setDataSyncFirstTime(false);
    // interceptTap answers with this state, so a flag left set would keep the buttons from being
    // tapped.
    setSignInRunning(false);
    // The corner buttons allow for this shift: the one at 74 - WidthAdjust ends up 74 from the
    // parent's left edge, the one at 1090 + WidthAdjust ends up at 1090 + 2 * WidthAdjust.
    setX(WidthAdjust);
    run(after(0.2f, [] { playMusic("MAIN SCREEN MUSIC.mp3"); }));
    // The handler is set a second after init. It returns true even when the screen is locked and
    // askToExit opens nothing.
    run(after(1, [this] {
        onBackKey([this] {
            askToExit();
            return true;
        });
    }));

    addTitleScenery(*content());
    addStartButton();
    addSaveProgressButton();
    addCornerButtons();
    scheduleUpdate();
}

void KQMainScreen::addStartButton() {
    auto* button = createTPSprite(content(), "MainScreen_PlayBTN.png", {731, 218}, kZButtons);
    addLabel(button, phrase("Start"), centerOf(button, {0, 3}),
             {.font = kFontDisplay, .size = 78, .box = {268, 78}, .outline = {{0, 77, 0}, 2}});
    appearLater(button);
    button->setScale(1.1f);
    // Two beats of 0.2 seconds and a rest of one second make a cycle of 1.4 seconds. Each beat
    // ends at 1.1, the scale set above, so the loop starts and repeats without a jump.
    button->run(forever(repeat(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1.1f)), 2), delay(1)));
    onTap(button, [this] { start(); }, {.delay = 0});
}

void KQMainScreen::addSaveProgressButton() {
    // The tag of an empty two-second delay that serves as a timer. While it runs on the button,
    // the tap condition is false, so a double tap cannot toggle the sign-in twice.
    constexpr int kActionResting = 1;
    saveProgressButton_ = createTPSprite(content(), "MainScreen_GLoginBTN1.png", {731, 108}, kZButtons);
    // showAccount works on the member, so the button must be stored before this call.
    showAccount();
    appearLater(saveProgressButton_);
    const auto toggle = [this] {
        saveProgressButton_->run(delay(2), kActionResting);
        demoClass::toggleSignIn();
    };
    onTap(saveProgressButton_, toggle,
          {.delay = 0, .when = [this] { return !saveProgressButton_->isActing(kActionResting); }});
}

// Rebuilds the logo and the label for the present isSignIn and records that state in
// showsSignedIn_, which update compares on each frame. The button node itself stays, and the
// two-second rest running on it is not cut short.
void KQMainScreen::showAccount() {
    MSSprite* button = saveProgressButton_;
    showsSignedIn_ = isSignIn;
    button->removeAllChildren();
    // The picture is changed before the children are added, because their places are worked out
    // from the button's size.
    button->setPicture(isSignIn ? "MainScreen_GLoginBTNBig.png" : "MainScreen_GLoginBTN1.png");
    // The signed-in button is the wider one: its logo sits further left and the name has room for a long one.
    createTPSprite(button, isSignIn ? "CommonNewSignoutSign.png" : "STP_SignInBTNLogo.png",
                   {isSignIn ? 33.0f : 45.0f, button->height() / 2 + 3});
    const Size box = isSignIn ? Size{280, 50} : Size{175, 50};
    auto* label = addLabel(button, phrase("Save Progress"), centerOf(button, {30, 3}),
                           {.font = kFontDisplay, .size = 50, .box = box, .outline = {{140, 7, 7}, 2}});
    if (isSignIn) label->setText(FirstName);
}

void KQMainScreen::addCornerButtons() {
    auto* support = createTPSprite(content(), "DiscordBTN.png", {74 - WidthAdjust, 592 + HeightAdjust}, kZButtons);
    addLabel(support, phrase("Live Support"), {support->width() / 2, -12},
             {.size = 20, .box = {136, 28}, .outline = {{40, 62, 128}, 2}});
    onTap(support, [this] { openPopup<SupportScreen>(this, 100); });

    auto* settings =
        createTPSprite(content(), "UITP_CommonButton.png", {1090 + WidthAdjust, 602 + HeightAdjust}, kZButtons);
    createTPSprite(settings, "UITP_Setting.png", centerOf(settings, {0, 2}));
    onTap(settings, [this] { openPopup<KQSetting>(this, 999, kPopupSettings); }, {.delay = 0.25f, .hold = 0.2f});

    // With no version to show, only the label is left out. A further corner button belongs above
    // this return.
    if (CurrentVersion.empty()) return;
    // The version hangs from the top right corner of its box, under the settings button.
    constexpr Size kVersionBox{100, 40};
    addLabel(content(), format("v.%s", CurrentVersion),
             {1135 + WidthAdjust, 567 + HeightAdjust - kVersionBox.height / 2},
             {.size = 35,
              .box = kVersionBox,
              .outline = {{40, 62, 128}, 2},
              .bold = true,
              .align = HAlign::Right,
              .z = kZButtons});
}

bool KQMainScreen::interceptTap(Vec2 /*world*/) {
    return IsSignInRunning;
}

// The notice is asked for only while signed in; when signed out, the && leaves it untouched for a
// later frame. This comes before the early return, so the popup also opens when the button already
// shows the right state.
void KQMainScreen::update(float /*seconds*/) {
    if (isSignIn && takeDataSyncFirstTime()) SyncProgress::addTo(this);
    if (isSignIn == showsSignedIn_) return;
    showAccount();
    // Only the change to signed in locks the screen for a second. Signing out just redraws the
    // button.
    if (isSignIn) lockFor(1);
}

// loadTruckResource is reached here only for a new player. Should it fail, that player takes the
// map branch like everyone else. The screen is locked for good because both branches end in a
// change of scene.
void KQMainScreen::start() {
    const int first = TruckSequence.front();
    const bool entersFirstLevel = isNewPlayer() && loadTruckResource(first);
    selectRunningTruck(getReachTruck());
    lockForGood();
    // This way passes no level start popup, so the choices are made here: level 1, sub level 1,
    // neither hard nor an extra shift, with a fresh level record.
    if (entersFirstLevel) {
        selectWhichLevel(1);
        selectWhichSubLevel(1);
        selectHardLevel(false);
        selectExtraShift(false);
        resetLevelRecord();
        CMNCfgOnLevelScreen(first);
        CMNSetLevelTarget(1, 1);
        coverAndGo(kFirstLevelCoverDelay, kFirstLevelLoadingSeconds, RedirectToKitchen);
    } else {
        // Whoever comes back past level 1 has found the map before.
        if (getReachLevel(first) > 1) saveInt(tutorialSeenKey(kActivitySecondLevel), 2);
        coverAndGo(kMapCoverDelay, kMapLoadingSeconds, RedirectToRunningWorld);
    }
}

// Two waits in a row, the second starting when the overlay goes up. A new player reaches the
// kitchen after 0.2 + 3 = 3.2 seconds, others the map after 0.3 + 4 = 4.3. The callback is moved
// into the closure because it is needed long after this call has returned.
void KQMainScreen::coverAndGo(float coverDelay, float loadingSeconds, Callback go) {
    lockThen(coverDelay, [this, loadingSeconds, go = std::move(go)] {
        showLoadingScreen(this, kZLoading, false);
        lockThen(loadingSeconds, go);
    });
}

void KQMainScreen::askToExit() {
    // Once Start has locked the screen, the back key can no longer open a prompt over the loading
    // overlay.
    if (!isLocked()) openPopup<KQExitGame>(this, kZLoading);
}

std::unique_ptr<Node> makeTitleScreen() {
    return make<KQMainScreen>();
}
