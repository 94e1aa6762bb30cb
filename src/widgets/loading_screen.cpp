/*
 * Builds the loading overlay from two settings that wait for it in this file. Both must be set
 * before init runs, because init uses each one and then puts it back: the time to 2.5 seconds, the
 * text step to 1. The bar runs on that time alone and reports nothing when it is full.
 */
#include "widgets/loading_screen.h"

#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "state/level_state.h"
#include "state/sound.h"
#include "widgets/loading_advice.h"
#include "widgets/screen.h"
#include "widgets/widgets.h"

using namespace engine;

namespace {

constexpr float kUsualSeconds = 2.5f;
constexpr Vec2 kBackPos{568, 350};
// The restaurant stands on the bar, a little left of the middle.
constexpr Vec2 kRestaurantFoot{554, 198};
constexpr Vec2 kAdvicePos{568, 110};
constexpr Size kAdviceBox{1100, 80};

struct Next {
    int textStep = 0;
    float seconds = kUsualSeconds;
};

Next next;

}  // namespace

const int& LoadingTextStep = next.textStep;
const float& LoadingProgressTime = next.seconds;

void setLoadingTextStep(int step) {
    next.textStep = step;
}

void setLoadingProgressTime(float seconds) {
    next.seconds = seconds;
}

void KQLoadingScreen::init() {
    setMusicVolumeZero();
    stopAllEffect();
    playSound("loading screen.mp3");

    createTPSprite(content(), "KQLoading_BG.png", kScreenCenter);
    createTPSprite(content(), "KQLoading_Back.png", kBackPos)->run(forever(rotateBy(1, 5)));
    // A truck outside the known range borrows the first one's picture, so the file name is always
    // one of the set.
    const int truck = RunningTruck >= 1 && RunningTruck <= kTruckCount ? RunningTruck : 1;
    createTPSprite(content(), format("KQLoading_Truck%d.png", truck), kRestaurantFoot)->setAnchor({0.5f, 0});
    addProgressBar(content(), "KQLoading_ProgressBack.png", "KQLoading_ProgressFront.png", {568, 168})
        ->run(sequence(delay(0.2f), progressTo(LoadingProgressTime, 100)));
    // Must follow the bar, which has just read the time.
    setLoadingProgressTime(kUsualSeconds);

    advice_ = loadingAdvice(WhichLevel, LoadingTextStep);
    setLoadingTextStep(1);
    adviceLabel_ = addLabel(content(), "", kAdvicePos,
                            {.font = kFontDisplay, .size = 33, .box = kAdviceBox, .outline = {kBlack, 2}});
    showAdvice();
}

bool KQLoadingScreen::interceptTap(Vec2 /*world*/) {
    // With one or two texts a tap changes nothing, as on most early levels. The tap is taken
    // either way, so it does not reach what lies below.
    if (advice_.size() >= 3) showAdvice();
    return true;
}

void KQLoadingScreen::showAdvice() {
    adviceLabel_->setText(format("%s : %s", MultiLanguage("Advice"), MultiLanguage(lookPick(advice_))));
}
