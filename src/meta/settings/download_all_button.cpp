#include "meta/settings/download_all_button.h"

#include "meta/display/download_bar.h"
#include "online/demo_class.h"
#include "online/download_state.h"
#include "state/packs.h"
#include "widgets/labels.h"

using namespace engine;

DownloadAllButton::State DownloadAllButton::presentState() {
    if (isDownloadStart) return State::Running;
    return demoClass::downloadAllTruck(true) ? State::Ready : State::Done;
}

void DownloadAllButton::init() {
    show(presentState());
    schedule("follow", 1, [this] { updateDownloadProgress(); });
}

void DownloadAllButton::start() {
    if (!demoClass::requireConnection() || demoClass::isDownloadRunning()) return;
    demoClass::downloadAllTruck(false);
    updateDownloadProgress();
}

void DownloadAllButton::updateDownloadProgress() {
    constexpr float kCreepLimit = 20;
    if (const State state = presentState(); state != state_) show(state);
    if (bar_) followDownload(*bar_, kCreepLimit);
}

void DownloadAllButton::show(State state) {
    state_ = state;
    removeAllChildren();
    bar_ = nullptr;
    setPicture(state == State::Done ? "KQ_STP_DownloadBTNDisable.png" : "KQ_STP_DownloadBTN.png");
    TextLook look{.font = kFontDisplay, .size = 30, .box = {220, 50}, .outline = {{0, 82, 121}, 2}};
    switch (state) {
        case State::Ready:
            look.box = {176, 34};
            createTPSprite(this, "KQ_STP_DowndIcon.png", {40, 43});
            addLabel(this, phrase("Download All"), centerOf(this, {26, 13}), look);
            addLabel(this, downloadSizeText(getTruckDownloadSize()), centerOf(this, {26, -14}),
                     {.size = 19, .box = {150, 24}, .color = {1, 63, 130}});
            break;
        case State::Running:
            bar_ = add<Progress>("KQ_STP_DowndProgress.png");
            bar_->setBar({0, 0.5f}, {1, 0});
            bar_->setPosition(centerOf(this));
            bar_->setPercentage(5);
            addLabel(this, format("%s ...", MultiLanguage("Downloading")), centerOf(this, {0, 3}), look);
            break;
        case State::Done:
            look.outline.color = {96, 100, 112};
            addLabel(this, phrase("Download All"), centerOf(this, {0, 3}), look);
            break;
    }
}
