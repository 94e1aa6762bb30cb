#include "host/pack_installer.h"

#include <algorithm>

#include "engine/io/log.h"
#include "engine/scene/director.h"
#include "state/pack_files.h"

namespace host {
namespace {

using namespace engine;

constexpr const char* kTimer = "host.packs";

// An archive is unpacked on another thread but given a fixed time of the game's, so that the bar moves evenly and
// the same taps always lead to the same game. A slow disk is waited for at the end of that time.
constexpr float kTickSeconds = 0.05f;
constexpr int kTicksPerArchive = 20;

}  // namespace

PackInstaller::~PackInstaller() {
    director().background().unschedule(kTimer);
}

void PackInstaller::install(const std::vector<std::string>& archives) {
    for (const std::string& archive : archives) {
        if (std::ranges::find(waiting_, archive) == waiting_.end()) waiting_.push_back(archive);
    }
    if (isRunning()) director().background().schedule(kTimer, kTickSeconds, [this] { tick(); });
}

void PackInstaller::cancel() {
    if (isRunning()) finish(false);
}

void PackInstaller::tick() {
    if (ticks_ == 0) unpacking_ = std::async(std::launch::async, unpackPack, waiting_.front());
    if (++ticks_ == kTicksPerArchive) return finishArchive();
    const int total = (finished_ + static_cast<int>(waiting_.size())) * kTicksPerArchive;
    const int percent = 100 * (finished_ * kTicksPerArchive + ticks_) / total;
    director().post([&client = client_, percent] { client.getDownloadPercentage(percent); });
}

void PackInstaller::finishArchive() {
    const std::string archive = waiting_.front();
    if (const UnzipResult result = unpacking_.get()) {
        director().post([&client = client_, archive] { client.downloadFIleSuccess(archive); });
    } else {
        logWarning("cannot install %s: %s", archive, result.error);
        anyFailed_ = true;
        diskFull_ = diskFull_ || result.diskFull;
    }
    waiting_.pop_front();
    ++finished_;
    ticks_ = 0;
    if (waiting_.empty()) finish(!anyFailed_);
}

void PackInstaller::finish(bool complete) {
    director().background().unschedule(kTimer);
    director().post([&client = client_, complete, failed = std::exchange(anyFailed_, false),
                     diskFull = std::exchange(diskFull_, false)] {
        if (failed) client.downloadFileFail(diskFull);
        if (complete) {
            client.getDownloadPercentage(100);
        } else {
            client.downLoadCancelCallback(true);
        }
        client.DownloadFinishCallback();
    });
    waiting_.clear();
    unpacking_ = {};
    finished_ = 0;
    ticks_ = 0;
}

}  // namespace host
