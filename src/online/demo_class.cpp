/*
 * Passes what the screens ask on to the host services and returns at once; answers are read later
 * from shared state and the store. Requests that need a connection go through `requireConnection`
 * first, which tells the player when there is none. State that an answer will change is reset or
 * raised before the host is called, so that a screen never polls the leftovers of an earlier
 * request.
 */
#include "online/demo_class.h"

#include "engine/io/store.h"
#include "engine/platform/system.h"
#include "online/account.h"
#include "online/android_jni.h"
#include "online/bridge.h"
#include "online/data_save.h"
#include "online/download_state.h"
#include "online/links.h"
#include "state/language.h"
#include "state/packs.h"
#include "state/progress.h"

using namespace engine;

namespace {

void startDownload(const std::vector<std::string>& archives) {
    setDownloadCancel(false);
    setDownloadPercentage(0);
    hostServices().download(archives);
}

}  // namespace

void demoClass::showVideoAd(const std::string& placement) {
    if (!requireConnection()) return;
    // The host call takes no argument, so the placement travels through the store and must be
    // there before the video starts.
    store().setString(kKeyVideoPlacement, placement);
    hostServices().showVideoAd();
}

bool demoClass::isRewardVideoAvail() {
    return CheckInternetConnection();
}

bool demoClass::CheckInternetConnection() {
    return hostServices().isInternetConnected();
}

// The system's own message box, over whatever screen asked; its title reads the same in every language.
void demoClass::ShowInternetMsg() {
    showMessageBox(phrase("Please check your internet connection"), "Connection Check");
}

bool demoClass::requireConnection() {
    if (CheckInternetConnection()) return true;
    ShowInternetMsg();
    return false;
}

void demoClass::signIn() {
    // The connection is tested first, so an offline player gets the message even while a sign-in
    // is running.
    if (!requireConnection() || IsSignInRunning) return;
    setSignInRunning(true);
    hostServices().signin();
}

void demoClass::signOut() {
    setSignInRunning(false);
    hostServices().signout();
}

void demoClass::toggleSignIn() {
    if (!isSignIn) return signIn();
    // Until the global document has been read or found missing, nothing may be written over it.
    // The save has to come before `signOut`, as it does nothing once the player is signed out.
    if (getGlobalDataOnce) DataSave::SaveGlobalData();
    signOut();
}

void demoClass::resumeSignIn() {
    hostServices().resumeSignIn();
}

// Leaves `isDownloadStart` alone, since that flag stands for the background fetch of all missing
// packs.
void demoClass::DownloadFileFromURL(const std::string& archive) {
    startDownload({archive});
}

bool demoClass::downloadAllTruck(bool onlyCheck) {
    std::vector<std::string> missing;
    for (const int truck : trucksToDownload()) missing.push_back(getDownloadFileName(truck));
    if (!onlyCheck && !missing.empty()) {
        setDownloadStart(true);
        startDownload(missing);
    }
    // Tells what was missing at the call: with two packs missing the answer is true, whether or
    // not their download has just begun.
    return !missing.empty();
}

void demoClass::cancelDownload() {
    hostServices().cancelDownload();
}

bool demoClass::isDownloadRunning() {
    return hostServices().isDownloading();
}

// Still in percent: 42 becomes 42.0, not 0.42.
float demoClass::getDownloadingPercentage() {
    return static_cast<float>(DW_Percentage);
}

void demoClass::InAppReviewOpen() {
    // The game asks for a review unprompted, so a missing address is no reason to trouble the player.
    if (!linkAddress(Link::StorePage).empty()) openLink(Link::StorePage);
}

void demoClass::OpenEmailComposer() {
    openLink(Link::SupportMail);
}

bool demoClass::isNewVersionOfAppInstalled() {
    return !hostServices().hasNewerVersion();
}

// Stores only the name of the counter. The count itself is an integer under that name, which is
// not reset here.
void demoClass::setMapUpdateCount(const std::string& operation) {
    store().setString(kKeyCountedOperation, operation);
}

int demoClass::isMapUpdateCount(const std::string& operation) {
    return store().getInt(operation);
}
