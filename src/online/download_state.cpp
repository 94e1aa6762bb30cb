/*
 * Holds the download's state in one private struct; other files read it live through const
 * references and change it only through the functions.
 */
#include "online/download_state.h"

#include <utility>

namespace {

struct Download {
    bool started = false;
    bool cancelled = false;
    int percent = 0;
};

Download download;

}  // namespace

const bool& isDownloadStart = download.started;
const bool& isDownloadCancel = download.cancelled;
const int& DW_Percentage = download.percent;

void setDownloadStart(bool started) {
    download.started = started;
}

void setDownloadCancel(bool cancelled) {
    download.cancelled = cancelled;
}

// Reads and clears in one step, so a second call answers false.
bool takeDownloadCancel() {
    return std::exchange(download.cancelled, false);
}

void setDownloadPercentage(int percent) {
    download.percent = percent;
}
