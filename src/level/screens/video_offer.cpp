#include "level/screens/video_offer.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "level/screens/booster_slot.h"
#include "shop/daily/day_change.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/timers.h"
#include "widgets/decorations.h"
#include "widgets/labels.h"
#include "widgets/screen.h"

using namespace engine;

namespace {

constexpr const char* kArmedKey = "AdPlayEnable";
constexpr const char* kLengthKey = "AdPlayTimer";
constexpr const char* kStartKey = "AdPlay_Video_StartTimeSeconds";
// The offer's start on the game's own clock. The time of day beside it is what older games went by, which ended the
// offer when the wall clock was set back; an offer that an older game started has no moment, and goes by the time of
// day.
constexpr const char* kStartMomentKey = "AdPlay_Video_StartMoment";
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
    store().setInt64(kStartMomentKey, gameClock());
    saveInt(kStartKey, timeOfDay());
    saveInt(kLengthKey, kVideoOfferMinutes * kSecondsPerMinute);
    return true;
}

int videoOfferSecondsLeft() {
    const int length = storedCount(kLengthKey, kVideoOfferMinutes * kSecondsPerMinute);
    if (length <= 0) return 0;
    const Timestamp start = store().getInt64(kStartMomentKey);
    // An older game's start is a time of day, so its count runs on past midnight.
    const Timestamp elapsed =
        start > 0 ? std::max<Timestamp>(gameClock() - start, 0)
                  : (timeOfDay() - store().getInt(kStartKey) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    if (elapsed >= length) saveInt(kLengthKey, 0);
    return length > elapsed ? static_cast<int>(length - elapsed) : 0;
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
