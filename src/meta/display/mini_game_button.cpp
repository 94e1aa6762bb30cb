#include "meta/display/mini_game_button.h"

#include <cstdlib>

#include "engine/core/clock.h"
#include "engine/scene/actions.h"
#include "events/event_registry.h"
#include "events/mini_game/mini_game_progress.h"
#include "meta/unlock_levels.h"
#include "state/progress.h"
#include "state/stored.h"

using namespace engine;

namespace {

constexpr const char* kKeyStart = "MiniGame_Button_StartTimeSeconds";
constexpr const char* kKeyLength = "MiniGame_Button_TotalSeconds";
constexpr const char* kKeyStartMoment = "MiniGame_Button_StartMoment";
constexpr const char* kTimer = "countdown";
constexpr int kWindowSeconds = 12 * kSecondsPerHour;
constexpr int kRewardLevels = 5;

// The window's start is stored in this form.
int secondsIntoMonth() {
    const DateTime date = localTime();
    return date.day * kSecondsPerDay + date.hour * kSecondsPerHour + date.minute * kSecondsPerMinute + date.second;
}

// The stored start is a time of the month, which a new month would take for a distant one. The moment beside it tells
// the truth; a window that an older game opened has none, and goes by the time of the month.
std::int64_t secondsSpent() {
    const Timestamp start = store().getInt64(kKeyStartMoment);
    if (start > 0) return std::abs(now() - start);
    return std::abs(std::int64_t{secondsIntoMonth()} - store().getInt(kKeyStart));
}

std::string countdownText(int seconds) {
    if (seconds >= kSecondsPerDay) {
        return format("%.2dd:%.2dh", seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour);
    }
    if (seconds >= kSecondsPerHour) return hoursText(seconds);
    return seconds >= kSecondsPerMinute ? minutesText(seconds) : format("%.2d", seconds);
}

}  // namespace

void MiniGameButton::init() {
    build();
    const bool isFinished = getCompleteRewardLevel() >= kRewardLevels;
    setMiniGameHintRunning(!isFinished);
    if (isFinished) {
        DeActiveMiniGame();
        saveBool("AutoOpenMiniGame", false);
    }
    if (firstTime("IsMiniGameEnableFirstTime") || !isFinished) ActiveMinigame();
    if (getReachLevelGlobal() < kMiniGameLevel) setVisible(false);
}

void MiniGameButton::build() {
    createTPSprite(this, "MG_Button2.png", centerOf(this))->run(forever(rotateBy(5, 360)));
    createTPSprite(this, "MG_Button3.png", centerOf(this));
    createTPSprite(this, "MG_Button4.png", {76, 78})
        ->run(forever(rotateTo(0.5f, -10), delay(0.2f), rotateTo(0.5f, 10), scaleTo(0.15f, 1.2f), scaleTo(0.15f, 0.8f),
                      scaleTo(0.15f, 1), delay(1)));
    auto* plate = createTPSprite(this, "MG_Button5.png", {width() / 2, 2});
    timerLabel_ =
        addLabel(plate, hoursText(kWindowSeconds), centerOf(plate), {.size = 19, .box = {86, 25}, .color = kInk});
}

void MiniGameButton::ActiveMinigame() {
    miniGameActive_ = true;
    setVisible(true);
    setEventActive(kEventMiniGame, true);
    if (storedCount(kKeyLength, kWindowSeconds) < 1) {
        saveInt(kKeyStart, secondsIntoMonth());
        store().setInt64(kKeyStartMoment, now());
        saveInt(kKeyLength, kWindowSeconds);
    }
    schedule(kTimer, 1, [this] { StartTimer(); });
    StartTimer();
}

void MiniGameButton::StartTimer() {
    const std::int64_t left = storedCount(kKeyLength, kWindowSeconds) - secondsSpent();
    if (left < 1) return DeActiveMiniGame();
    timerLabel_->setText(countdownText(static_cast<int>(left)));
}

void MiniGameButton::DeActiveMiniGame() {
    miniGameActive_ = false;
    setVisible(false);
    setEventActive(kEventMiniGame, false);
    saveInt(kKeyLength, 0);
    unschedule(kTimer);
}
