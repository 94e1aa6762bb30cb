/*
 * Shows a three-second card over the scene and calls back if it runs to its end. play() pauses the
 * main layer's nodes and remembers them, update() advances the bar and the countdown, and finish()
 * wakes those nodes on either way out. Only running out calls onWatched_; the close button goes
 * the same way without it.
 */
#include "host/video_card.h"

#include <cmath>

#include "engine/scene/director.h"
#include "widgets/overlay.h"

namespace host {

using namespace engine;

namespace {

constexpr const char* kName = "VideoCard";
constexpr float kSeconds = 3;

}  // namespace

void VideoCard::play(Callback onWatched) {
    // The name set in init() is what finds a card that is already up. A refused call drops its
    // callback uncalled.
    if (!director().scene() || director().scene()->child(kName)) return;
    auto card = make<VideoCard>(std::move(onWatched));
    card->holdGame();
    coverScene(std::move(card));
}

void VideoCard::init() {
    setName(kName);
    panel({568, 320}, {620, 500});
    auto* screen = picture("Host_VideoScreen.png", {568, 395});
    createTPSprite(screen, "Host_VideoPlay.png", centerOf(screen))
        ->run(forever(scaleTo(0.5f, 1.1f).eased(Ease::SineInOut), scaleTo(0.5f, 1).eased(Ease::SineInOut)));
    bar_ = addProgressBar(content(), "DW_ProgressBack.png", "DW_ProgressFill.png", {545, 222});
    countdown_ = label("", {790, 222}, {.font = kFontDisplay, .size = 38, .box = {60, 44}, .color = kInk});
    label(phrase("This card stands in for an advertisement. Let it run out to get your reward."), {568, 148},
          {.size = 28, .box = {530, 80}, .color = kInk});
    closeButton({862, 552}, [this] { finish(false); }, {.delay = 0});
    zoomIn();
    scheduleUpdate();
}

void VideoCard::update(float seconds) {
    played_ += seconds;
    bar_->setPercentage(100 * played_ / kSeconds);
    // Rounded up, so that 0.5 seconds in, with 2.5 left, it still shows 3, and 0 appears only at
    // the end.
    countdown_->setText(format("%d", static_cast<int>(std::ceil(std::max(kSeconds - played_, 0.f)))));
    if (played_ >= kSeconds) finish(true);
}

void VideoCard::holdGame() {
    if (!director().mainLayer()) return;
    director().mainLayer()->walk([this](Node& node) {
        // Nodes that were already paused are not remembered, so finish() does not wake what
        // something else had stopped.
        if (node.isPaused()) return;
        node.pause();
        held_.emplace_back(&node);
    });
}

void VideoCard::finish(bool watched) {
    // Without this, updates during the closing could reach three seconds and reward a card that
    // was closed early, or reward twice.
    unscheduleUpdate();
    for (Node* node : held_) {
        if (node) node->resume();
    }
    // The game is awake again before the callback runs, so anything that the callback pauses stays
    // paused.
    if (watched) onWatched_();
    close();
}

}  // namespace host
