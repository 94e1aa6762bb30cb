/*
 * Shows the stored build progress as an upright bar whose fill, count marker and milestone gifts
 * share one scale, from progress to percentage to height. init builds the trough first, since bar,
 * marker and gifts hang on it and are placed by its size. Later, showProgress moves the bar and
 * the count, while ProgressRightShow swaps gifts for ticks, so a newly collected milestone needs
 * that second call.
 */
#include "event_restaurant/screen/progress_panel.h"

#include <algorithm>

#include "events/build_up/build_up_progress.h"
#include "state/level_state.h"
#include "widgets/labels.h"
#include "widgets/screen.h"

using namespace engine;

namespace {

// Progress 10 gives 25; a stored 50 is held at kFullBuildProgress and gives 100.
float percentageAt(int progress) {
    return 100.f * static_cast<float>(std::clamp(progress, 0, kFullBuildProgress)) / kFullBuildProgress;
}

}  // namespace

void BuildProgressPanel::init() {
    setX(-WidthAdjust);
    createTPSprite(this, "BUE_T1_RPPanel.png", {63, 322});
    trough_ = createTPSprite(this, "BUE_T1_RPProgressBack.png", {80, 315});
    bar_ = trough_->add<Progress>("BUE_T1_RPProgress.png");
    bar_->setBar({0.5, 0}, {0, 1});
    bar_->setPosition(centerOf(trough_));
    bar_->setPercentage(percentageAt(getTruckTotalCap(kEventTruck)));

    for (int milestone = 1; milestone <= kMilestoneCount; ++milestone) addMilestone(milestone);
    cap_ = createTPSprite(trough_, "BUE_T1_RPCap.png", {trough_->width() / 2, 0});
    marker_ = createTPSprite(trough_, "BUE_LS_CapCountBG.png", {});
    count_ = addLabel(marker_, "", centerOf(marker_, {5, 0}), {.size = 28, .box = {30, 30}, .color = kInk});
    count_->setWrap(false);
    showCount();
    ProgressRightShow();
}

void BuildProgressPanel::addMilestone(int milestone) {
    const int progress = milestoneProgress(milestone);
    const Vec2 at{trough_->width() / 2, heightAt(progress)};
    // Gift and tick share one spot, and ProgressRightShow leaves one of them visible. Milestone 1
    // has picture 0 and index 0.
    milestones_.push_back({createTPSprite(trough_, format("BUE_T1_RPGift%d.png", milestone - 1), at),
                           createTPSprite(trough_, "BUE_T1_RPRightBox.png", at)});
    addLabel(trough_, format("%d", progress), {-20, at.y},
             {.size = 25, .box = {30, 30}, .color = kInk, .align = HAlign::Right})
        ->setWrap(false);
}

void BuildProgressPanel::showProgress() {
    bar_->run(progressTo(0.1f, percentageAt(getTruckTotalCap(kEventTruck))));
    showCount();
}

void BuildProgressPanel::ProgressRightShow() {
    for (int milestone = 1; milestone <= kMilestoneCount; ++milestone) {
        const bool collected = isMilestoneCollected(milestone);
        milestones_[milestone - 1].gift->setVisible(!collected);
        milestones_[milestone - 1].tick->setVisible(collected);
    }
}

void BuildProgressPanel::showCount() {
    const int progress = getTruckTotalCap(kEventTruck);
    marker_->setPosition(65, heightAt(progress));
    // The number is not clamped: at 43 it reads 43 while the marker stays at the top.
    count_->setText(format("%d", progress));
}

float BuildProgressPanel::heightAt(int progress) const {
    return trough_->height() * percentageAt(progress) / 100;
}
