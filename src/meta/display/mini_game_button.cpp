#include "meta/display/mini_game_button.h"

#include <cstdlib>

#include "engine/core/clock.h"
#include "engine/scene/actions.h"
#include "events/event_registry.h"
#include "events/mini_game/mini_game_progress.h"
#include "meta/unlock_levels.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/timers.h"

using namespace engine;

namespace {

constexpr const char* kKeyStart = "MiniGame_Button_StartTimeSeconds";
constexpr const char* kKeyLength = "MiniGame_Button_TotalSeconds";
// The window's start on the game's own clock. Older games went by the wall clock beside it (a moment, or a time of the
// month before that) with an absolute difference, which counted a clock set back as time gone; their window is taken
// over on its first reading, with what it had left then.
constexpr const char* kKeyStartClock = "MiniGame_Button_StartClock";
constexpr const char* kKeyStartMoment = "MiniGame_Button_StartMoment";
constexpr const char* kTimer = "countdown";
constexpr int kWindowSeconds = 12 * kSecondsPerHour;
constexpr int kRewardLevels = 5;

int secondsIntoMonth() {
    const DateTime date = localTime();
    return date.day * kSecondsPerDay + date.hour * kSecondsPerHour + date.minute * kSecondsPerMinute + date.second;
}

std::int64_t olderSecondsSpent() {
    const Timestamp start = store().getInt64(kKeyStartMoment);
    if (start > 0) return std::abs(now() - start);
    return std::abs(std::int64_t{secondsIntoMonth()} - store().getInt(kKeyStart));
}

// The wall clock's forms are kept up too, for an older game that opens the profile.
void startWindowAt(Timestamp start) {
    const Timestamp ago = gameClock() - start;
    store().setInt64(kKeyStartClock, start);
    store().setInt64(kKeyStartMoment, now() - ago);
    saveInt(kKeyStart, static_cast<int>(secondsIntoMonth() - ago));
    saveInt(kKeyLength, kWindowSeconds);
}

std::string countdownText(int seconds) {
    if (seconds >= kSecondsPerDay) {
        return format("%.2dd:%.2dh", seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour);
    }
    if (seconds >= kSecondsPerHour) return hoursText(seconds);
    return seconds >= kSecondsPerMinute ? minutesText(seconds) : format("%.2d", seconds);
}

}  // namespace

void openMiniGameWindow() {
    if (storedCount(kKeyLength, kWindowSeconds) < 1) startWindowAt(gameClock());
}

int miniGameWindowSecondsLeft() {
    const int length = storedCount(kKeyLength, kWindowSeconds);
    if (length < 1) return 0;
    const Timestamp clock = gameClock();
    Timestamp start = store().getInt64(kKeyStartClock);
    if (start <= 0) {
        // An older game's window goes on with what it had left; one that had run out gives way to a new one now.
        const std::int64_t spent = olderSecondsSpent();
        start = spent < length ? clock - spent : clock;
        startWindowAt(start);
    } else if (start > clock) {
        // A start later than any reading explains runs from now.
        start = clock;
        startWindowAt(start);
    }
    // A window that runs out gives way to the next at once, wherever the player is, as a start would open one.
    return static_cast<int>(length - (clock - start) % length);
}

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
    openMiniGameWindow();
    schedule(kTimer, 1, [this] { StartTimer(); });
    StartTimer();
}

void MiniGameButton::StartTimer() {
    const int left = miniGameWindowSecondsLeft();
    if (left < 1) return DeActiveMiniGame();
    timerLabel_->setText(countdownText(left));
}

void MiniGameButton::DeActiveMiniGame() {
    miniGameActive_ = false;
    setVisible(false);
    setEventActive(kEventMiniGame, false);
    saveInt(kKeyLength, 0);
    unschedule(kTimer);
}
