/*
 * Runs cooking, burning and draining as timed sweeps of `fill_`, whose end calls the station back,
 * while the bar shows and hides by its own scale. The sweep's action belongs to `fill_` and the
 * scaling to the timer node, so stopping one leaves the other running. The time left is worked out
 * from the fill's percentage with `phase_` and `seconds_`, which are therefore set with each
 * sweep. A new sweep or gauge stops the one before it, and the callback of that one with it.
 */
#include "restaurants/kit/cook_timer.h"

#include "engine/core/format.h"
#include "engine/scene/actions.h"
#include "restaurants/kit/decor.h"
#include "state/hint_gate.h"
#include "state/sound.h"
#include "widgets/kitchen_utils.h"

using namespace engine;

namespace {

constexpr int kCookingPictures = 1;
constexpr Vec2 kFlameAt{30, 49};

Action shrink(float seconds) {
    return scaleTo(seconds, 0).eased(Ease::BackIn);
}

}  // namespace

// The base sets the back picture before the members are made, so `centerOf(this)` can measure it.
// At scale 0 the bar stays out of sight until something grows it.
CookTimer::CookTimer(float fullScale, bool hiddenDuringHint, std::optional<float> burnScale)
    : MSSprite("CommonProgressBack1.png"),
      fullScale_(fullScale),
      burnScale_(burnScale.value_or(fullScale)),
      hiddenDuringHint_(hiddenDuringHint),
      fill_(addChild(make<Progress>("CommonProgressFillNew1.png"), 1)),
      top_(createTPSprite(this, "CommonProgressTop1.png", centerOf(this), 10)),
      flame_(createTPSprite(this, "CommonProgressFire1.png", kFlameAt, -1)) {
    fill_->setPosition(centerOf(this));
    flame_->setVisible(false);
    setScale(0);
}

void CookTimer::startItemProgress(float seconds, std::function<void()> ready, bool rings) {
    stopAllActions();
    putOutFlame();
    BurnEffectStopCommon(this);
    setScale(0);
    // During a hint only this growth is skipped: the sweep still runs, and `ready` is still called
    // on time.
    if (!(hiddenDuringHint_ && isHintAvailable)) run(scaleTo(0.2f, fullScale_).eased(Ease::BackOut));
    fill(Phase::Cooking, {kCookingPictures, kCookingPictures}, seconds, [this, ready, rings] {
        if (rings) Sound_ItemPrepared();
        // Instant cooking is over before the bar has grown.
        stopAllActions();
        run(shrink(0.1f));
        ready();
    });
}

void CookTimer::startBurning(float seconds, BurnBar look, std::function<void()> burnt, std::function<void()> gone) {
    BurnEffectCommon(this);
    // The wait lets the 0.1 second shrink that ends cooking finish first, when `ready` starts the
    // burning; otherwise two scalings would pull at the bar at once.
    run(sequence(delay(0.1f), scaleTo(0.1f, burnScale_).eased(Ease::BackOut)));
    if (look.flame) {
        flame_->setVisible(true);
        decor::loopFrames(*flame_, "CommonProgressFire%d.png", 1, 10, 0.03f);
    }
    fill(Phase::Burning, {look.pictures, look.rim == BurnBar::kSameAsBack ? look.pictures : look.rim}, seconds,
         [this, burnt, gone] {
             stopAllActions();
             // `gone` hangs on this shrink, so a call that stops the bar's actions within these
             // 0.2 seconds, from `burnt` for one, drops it.
             run(sequence(shrink(0.2f), call(gone)));
             putOutFlame();
             Sound_FoodBurn();
             burnt();
         });
}

void CookTimer::startDraining(float seconds, std::function<void()> stale, float blink) {
    stopAllActions();
    putOutFlame();
    setScale(fullScale_);
    const auto blinks = [this, blink] { run(sequence(scaleTo(blink, 0), scaleTo(blink, fullScale_))); };
    if (blink > 0) blinks();
    setPictures({kCookingPictures, kCookingPictures});
    phase_ = Phase::Draining;
    seconds_ = seconds;
    fill_->stopAllActions();
    fill_->setPercentage(100);
    fill_->run(sequence(progressFromTo(seconds, 100, 0), call([this, stale, blink, blinks] {
                            phase_ = Phase::Idle;
                            if (blink <= 0) run(shrink(0.1f));
                            stale();
                            // What `stale` emptied put the bar away: it stands on, empty.
                            if (blink > 0) {
                                stopAllActions();
                                setScale(fullScale_);
                                blinks();
                            }
                        })));
}

void CookTimer::stopItemProgress() {
    stopAllActions();
    // A bar that already stands at nothing, as one hidden during a hint does, has no shrinking to
    // do.
    if (scale() != 0) run(shrink(0.2f));
    fill_->stopAllActions();
    putOutFlame();
    phase_ = Phase::Idle;
}

void CookTimer::showGauge(int pictures, float percentage) {
    stopAllActions();
    putOutFlame();
    phase_ = Phase::Idle;
    setPictures({pictures, pictures});
    fill_->stopAllActions();
    fill_->setPercentage(percentage);
    if (percentage < 100) {
        setScale(fullScale_);
        return;
    }
    // The fill is emptied only once the bar has shrunk, so a full gauge does not drop to empty in
    // plain sight.
    run(sequence(shrink(0.1f), call([this] { fill_->setPercentage(0); })));
}

float CookTimer::secondsLeft() const {
    // Idle, burning and draining give 0 too, so 0 alone does not tell that food is ready.
    return phase_ == Phase::Cooking ? remaining() : 0;
}

std::optional<float> CookTimer::burnsIn() const {
    return phase_ == Phase::Burning ? std::optional(remaining()) : std::nullopt;
}

std::optional<float> CookTimer::emptiesIn() const {
    // The fill falls while draining, so its percentage is the share of time left: at 25 in a drain
    // of 20 seconds, 5 seconds.
    return phase_ == Phase::Draining ? std::optional(seconds_ * fill_->percentage() / 100) : std::nullopt;
}

void CookTimer::fill(Phase phase, Pictures pictures, float seconds, std::function<void()> full) {
    phase_ = phase;
    seconds_ = seconds;
    setPictures(pictures);
    fill_->stopAllActions();
    fill_->setPercentage(0);
    fill_->run(sequence(progressFromTo(seconds, 0, 100), call([this, full] {
                            // Idle comes before the callback, because `full` may start the next
                            // phase, which would otherwise be overwritten.
                            phase_ = Phase::Idle;
                            full();
                        })));
}

void CookTimer::setPictures(Pictures pictures) {
    setPicture(format("CommonProgressBack%d.png", pictures.bar));
    top_->setPicture(format("CommonProgressTop%d.png", pictures.rim));
    fill_->setPicture(format("CommonProgressFillNew%d.png", pictures.bar));
}

void CookTimer::putOutFlame() {
    flame_->stopAllActions();
    flame_->setVisible(false);
}

float CookTimer::remaining() const {
    // The fill rises here, so the time left is the unfilled share: at 25 in a sweep of 20 seconds,
    // 15 seconds.
    return seconds_ * (1 - fill_->percentage() / 100);
}
