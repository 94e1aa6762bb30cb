#include "level/screens/video_offer.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "level/screens/booster_slot.h"
#include "shop/daily/day_change.h"
#include "state/progress.h"
#include "state/stored.h"
#include "widgets/decorations.h"
#include "widgets/labels.h"
#include "widgets/screen.h"

using namespace engine;

namespace {

constexpr const char* kArmedKey = "AdPlayEnable";
constexpr const char* kLengthKey = "AdPlayTimer";
constexpr const char* kStartKey = "AdPlay_Video_StartTimeSeconds";
constexpr const char* kDayKey = "AdPlayDayChange";
constexpr const char* kDueKey = "IsActiveAdPlay";
constexpr int kFirstTruckWithOffer = 3;
constexpr float kRopeX = 885;

int timeOfDay() {
    const DateTime time = localTime();
    return time.hour * kSecondsPerHour + time.minute * kSecondsPerMinute + time.second;
}

}  // namespace

void armDailyVideoOffer() {
    if (getHearts() < 1 || getReachTruck() < kFirstTruckWithOffer) return;
    if (stampToday(kDayKey)) saveBool(kDueKey, true);
    if (takeFlag(kDueKey)) saveBool(kArmedKey, true);
}

bool startArmedVideoOffer() {
    if (!takeFlag(kArmedKey)) return false;
    saveInt(kStartKey, timeOfDay());
    saveInt(kLengthKey, kVideoOfferMinutes * kSecondsPerMinute);
    return true;
}

int videoOfferSecondsLeft() {
    const int length = storedCount(kLengthKey, kVideoOfferMinutes * kSecondsPerMinute);
    // The start is a time of day, so the count runs on past midnight.
    const int elapsed = (timeOfDay() - store().getInt(kStartKey) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    if (length > 0 && elapsed >= length) saveInt(kLengthKey, 0);
    return length > elapsed ? length - elapsed : 0;
}

VideoOffer::VideoOffer()
    : MSSprite("LSAdPlay_Rope.png"),
      button_(createTPSprite(this, "LSAdPlay_Btn.png", {width() / 2, -58}, -1)),
      shown_(randomBelow(kLevelBoosters.size())) {
    setAnchor({0.5f, 1});
    setVisible(false);

    auto* back = createTPSprite(button_, "LSAdPlay_BoosterBack.png", {button_->width() / 2, 107});
    booster_ = createTPSprite(back, getBoosterImage_UI(shownBooster(), false), centerOf(back), 1);
    booster_->setScale(0.8f);
    AdjustScale1(createTPSprite(button_, "LSAdPlay_AdIcon.png", {121, 62}, 1), 38);
    createTPSprite(button_, "LSAdPlay_Info.png", {122, 127}, 1)
        ->run(forever(scaleTo(0.2f, 1.2f), wiggle(10, 0.1f, 3), scaleTo(0.2f, 1), delay(1)));
    addLabel(button_, phrase("Play"), centerOf(button_, {0, -25}),
             {.font = kFontDisplay, .size = 30, .outline = {{0, 97, 0}, 2}});
    auto* countdown =
        addLabel(button_, "", {66.53f, 19.21f}, {.size = 26, .box = {150, 60}, .color = {47, 93, 0}, .bold = true});
    keepText(countdown, [] { return minutesText(videoOfferSecondsLeft()); });
    schedule("nextBooster", 2, [this] { AdPlayRefreshBooster(); });
}

int VideoOffer::shownBooster() const {
    return kLevelBoosters[shown_];
}

void VideoOffer::drop() {
    // It hangs from the top of the screen, however high that is.
    const Vec2 hook{kRopeX, 700 + HeightAdjust};
    setVisible(true);
    setPosition(hook + Vec2{0, 600});
    run(moveTo(1, hook).eased(Ease::BackOut));
    schedule("expiry", 1, [this] { setVisible(videoOfferSecondsLeft() > 0); });
}

void VideoOffer::AdPlayRefreshBooster() {
    shown_ = (shown_ + 1) % static_cast<int>(kLevelBoosters.size());
    booster_->setPicture(getBoosterImage_UI(shownBooster(), false));
}
