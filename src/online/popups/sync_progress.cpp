#include "online/popups/sync_progress.h"

#include "engine/io/store.h"
#include "engine/scene/director.h"
#include "online/data_save.h"
#include "online/demo_class.h"
#include "state/level_state.h"
#include "widgets/navigation.h"

using namespace engine;

namespace {

constexpr int kSyncZ = 100000;
constexpr float kOfflineSeconds = 5;
constexpr float kTimeOutSeconds = 30;
// How long the overlay stays with its result: a failed read of the documents goes sooner than the other endings.
constexpr float kShowsResultSeconds = 2.5f;
constexpr float kShowsFailedReadSeconds = 1;

bool isOnMap() {
    bool found = false;
    director().mainLayer()->walk([&](Node& node) { found = found || node.name() == kNameMapDisplay; });
    return found;
}

}  // namespace

Label* addCloudPlate(Node* parent, std::string_view text) {
    auto* plate = createSC9Sprite(parent, "Sc9Pop_BG.png", {566, 188}, {520, 136});
    createTPSprite(plate, "Host_Cloud.png", {85, 70})
        ->run(forever(moveBy(0.6f, {0, 5}).eased(Ease::SineInOut), moveBy(0.6f, {0, -5}).eased(Ease::SineInOut)));
    return addLabel(plate, text, {150, 70},
                    {.size = 40, .box = {335, 80}, .color = {3, 106, 223}, .align = HAlign::Left});
}

void SyncProgress::addTo(Node* screen) {
    if (!screen->child(kTagSync)) openPopup<SyncProgress>(screen, kSyncZ, kTagSync);
}

void SyncProgress::init() {
    message_ = addCloudPlate(content(), phrase("Sync In Progress..."));
    // Its result stands until the overlay goes, all at once.
    leaveAtOnce();
    begin(Phase::Waiting);
    scheduleUpdate();
}

void SyncProgress::begin(Phase phase) {
    phase_ = phase;
    secondsInPhase_ = 0;
    clearCloudSaveResults();
    switch (phase) {
        case Phase::Waiting:
            // The read that the sign-in began may have failed before this overlay opened.
            if (!store().getBool(kKeyReadAllOnce)) DataSave::getGlobalData();
            break;
        case Phase::Reading: DataSave::readAllData(); break;
        case Phase::Writing: DataSave::writeAllData(); break;
    }
}

void SyncProgress::update(float seconds) {
    secondsInPhase_ += seconds;
    const float patience = demoClass::CheckInternetConnection() ? kTimeOutSeconds : kOfflineSeconds;
    if (isDataRecoverFail || isWriteDataFail || secondsInPhase_ > patience) return finish(false);

    if (phase_ == Phase::Waiting && store().getBool(kKeyReadAllOnce)) return begin(Phase::Reading);
    if (phase_ == Phase::Reading && isDataReadAllDone) return begin(Phase::Writing);
    if (phase_ == Phase::Writing && isWriteDataDone) finish(true);
}

void SyncProgress::finish(bool succeeded) {
    unscheduleUpdate();
    message_->setText(succeeded ? MultiLanguage("Data Sync Success!") : MultiLanguage("Data Sync Failed. Try Again!"));
    // By the time of writing the merge has happened, and a map shows progress that may be out of date.
    if (phase_ == Phase::Writing && isOnMap()) {
        run(sequence(after(1, [this] { showLoadingScreen(this, 1000, false); }),
                     after(4, [] { RedirectToWorld(RunningTruck); })));
    } else {
        const bool failedRead = !succeeded && phase_ == Phase::Reading;
        run(after(failedRead ? kShowsFailedReadSeconds : kShowsResultSeconds, [this] { close(); }));
    }
}
