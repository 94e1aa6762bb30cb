/*
 * Owns the single host connection and the client that receives its answers. Asking for the host
 * before any connect opens one in memory.
 */
#include "online/bridge.h"

#include <memory>

#include "host/desktop_host.h"
#include "online/account.h"
#include "online/android_jni.h"
#include "online/paid_edits.h"

namespace {

AndroidJNI client;
std::unique_ptr<host::DesktopHost> connected;

}  // namespace

void connectHost(const std::string& servicesFile) {
    setCurrentVersion(GAME_VERSION);
    // The old host is destroyed first; assigning alone would build the new one while the old still
    // ran.
    connected.reset();
    connected = std::make_unique<host::DesktopHost>(client, servicesFile, CurrentVersion);
}

void disconnectHost() {
    connected.reset();
    paid_edits::forgetAwaitedMarks();
    client.SignOutSuccessfully();
    client.SignInCancelOrDone();
}

host::Services& hostServices() {
    return desktopHost();
}

host::DesktopHost& desktopHost() {
    if (!connected) connectHost(":memory:");
    return *connected;
}
