/*
 * Keeps the account state in one private struct and shows it through const references bound to its
 * fields, so pollers see a change as soon as a setter makes it but cannot write it themselves.
 */
#include "online/account.h"

#include <utility>

namespace {

struct Account {
    bool signedIn = false;
    std::string id;
    std::string name;
    bool signingIn = false;
    bool syncDue = false;
    std::string version;
};

Account account;

}  // namespace

const bool& isSignIn = account.signedIn;
const std::string& UserID = account.id;
const std::string& FirstName = account.name;
const bool& IsSignInRunning = account.signingIn;
const bool& isDataSyncFirstTime = account.syncDue;
const std::string& CurrentVersion = account.version;

void setSignIn(bool signedIn) {
    account.signedIn = signedIn;
}

void setUserAccount(const std::string& id, const std::string& name) {
    account.id = id;
    account.name = name;
}

void setSignInRunning(bool running) {
    account.signingIn = running;
}

void setDataSyncFirstTime(bool due) {
    account.syncDue = due;
}

// The exchange answers the old value and leaves false, so a second call answers false until the
// sync is set due again.
bool takeDataSyncFirstTime() {
    return std::exchange(account.syncDue, false);
}

void setCurrentVersion(const std::string& version) {
    account.version = version;
}
