/*
 * Shows one of three faces, chosen afresh each second from the global download state, so it also
 * follows downloads that other screens start. A tap leads to start, which asks for the missing
 * packs and refreshes at once. The face is rebuilt only when the state changes; in between, only
 * the bar moves.
 */
#include "meta/settings/download_all_button.h"

#include "meta/display/download_bar.h"
#include "online/demo_class.h"
#include "online/download_state.h"
#include "state/packs.h"
#include "widgets/labels.h"

using namespace engine;

// A running download wins over the other two states. With true, downloadAllTruck serves as a
// question whether anything is left to fetch; start passes false to begin fetching.
DownloadAllButton::State DownloadAllButton::presentState() {
    if (isDownloadStart) return State::Running;
    return demoClass::downloadAllTruck(true) ? State::Ready : State::Done;
}

void DownloadAllButton::init() {
    // Draws directly, since state_ already begins as Ready and updateDownloadProgress would see no
    // change and draw nothing.
    show(presentState());
    schedule("follow", 1, [this] { updateDownloadProgress(); });
}

void DownloadAllButton::start() {
    if (!demoClass::requireConnection() || demoClass::isDownloadRunning()) return;
    demoClass::downloadAllTruck(false);
    // Shows the bar now instead of at the next tick, up to a second later.
    updateDownloadProgress();
}

void DownloadAllButton::updateDownloadProgress() {
    constexpr float kCreepLimit = 20;
    // Comes before the bar is moved, because show creates or drops it. Redrawing on every tick
    // would throw the bar back to its first 5 percent.
    if (const State state = presentState(); state != state_) show(state);
    if (bar_) followDownload(*bar_, kCreepLimit);
}

void DownloadAllButton::show(State state) {
    state_ = state;
    removeAllChildren();
    // The bar was among the children just removed, so the pointer must not outlive it.
    bar_ = nullptr;
    setPicture(state == State::Done ? "KQ_STP_DownloadBTNDisable.png" : "KQ_STP_DownloadBTN.png");
    // Running or done, the words fill the button but for its rims.
    TextLook look{.font = kFontDisplay, .size = 42, .box = {width() - 45, height() - 20}, .outline = {{0, 82, 121}, 2}};
    switch (state) {
        case State::Ready:
            // A smaller box than in the other states, as the words share the button with the icon
            // and the size line below.
            look.box = {166, 32};
            createTPSprite(this, "KQ_STP_DowndIcon.png", {40, 43});
            addLabel(this, phrase("Download All"), centerOf(this, {20, 10}), look);
            addLabel(this, downloadSizeText(getTruckDownloadSize()), centerOf(this, {20, -15}),
                     {.size = 25, .box = {80, 22}, .color = {1, 63, 130}});
            break;
        case State::Running:
            bar_ = add<Progress>("KQ_STP_DowndProgress.png");
            bar_->setBar({0, 0.5f}, {1, 0});
            bar_->setPosition(centerOf(this));
            bar_->setPercentage(5);
            addLabel(this, format("%s ...", MultiLanguage("Downloading")), centerOf(this), look);
            break;
        case State::Done:
            look.outline.color = {96, 100, 112};
            addLabel(this, phrase("Download All"), centerOf(this), look);
            break;
    }
}
