/*
 * Shows a background download on a tab that a tick once a second keeps up to date. A tick clears
 * the tab after a cancel, moves the bar on while isDownloadStart holds, or, once that has dropped,
 * fills the bar and hides the tab after a short wait. The percentage is written from the bar at
 * the end of each tick.
 */
#include "meta/display/download_bar.h"

#include <utility>

#include "engine/scene/actions.h"
#include "online/demo_class.h"
#include "online/download_state.h"
#include "widgets/widgets.h"

using namespace engine;

void followDownload(Progress& bar, float creepLimit) {
    const float reported = demoClass::getDownloadingPercentage();
    // The bar never moves back here. If it shows 7 and the report is 4 under a limit of 10, it
    // creeps to 8.
    if (reported > bar.percentage()) {
        bar.setPercentage(reported);
    } else if (bar.percentage() < creepLimit) {
        bar.setPercentage(bar.percentage() + 1);
    }
}

void DownloadBar::init() {
    setAnchor({0.5f, 1});
    addLabel(this, phrase("Downloading"), centerOf(this, {0, 10}), {.size = 22, .box = {100, 18}, .color = kBlack});
    // The bar lies inside the base's rim, and its percentage is white with an edge to read on the bar's dark back.
    bar_ = addProgressBar(this, "TSDW_Back.png", "TSDW_Fill.png", centerOf(this, {0, -9}));
    percent_ =
        addLabel(bar_->parent(), "", bar_->position(), {.size = 20, .box = {50, 20}, .outline = {kDarkInk, 1.5f}});
    reset();
    updateDownloadProgress();
    schedule("follow", 1, [this] { updateDownloadProgress(); });
}

void DownloadBar::updateDownloadProgress() {
    constexpr float kCreepLimit = 10;
    constexpr float kLingerSeconds = 3;
    if (takeDownloadCancel()) {
        reset();
    } else if (isDownloadStart) {
        // Drops a wait left by an earlier download, whose reset would hide the tab during this
        // one.
        stopAllActions();
        setVisible(true);
        followDownload(*bar_, kCreepLimit);
    } else if (isVisible() && !isActing()) {
        bar_->setPercentage(100);
        // While this wait is pending isActing() holds, so later ticks don't start it over.
        run(after(kLingerSeconds, [this] { reset(); }));
    }
    percent_->setText(format("%.0f %%", bar_->percentage()));
}

void DownloadBar::reset() {
    setVisible(false);
    bar_->setPercentage(0);
}
