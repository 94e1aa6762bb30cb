// Who is signed in. The host's answers set these values through the functions below, and the screens poll them.
#pragma once

#include <string>

extern const bool& isSignIn;
extern const std::string& UserID;     // Empty while signed out.
extern const std::string& FirstName;  // The account's name, for showing.

extern const bool& IsSignInRunning;      // A sign-in request is in flight.
extern const bool& isDataSyncFirstTime;  // A full sync is due; the screen that opens it clears this.

extern const std::string& CurrentVersion;

void setSignIn(bool signedIn);
void setUserAccount(const std::string& id, const std::string& name);
void setSignInRunning(bool running);
void setDataSyncFirstTime(bool due);
// Answers whether the full sync is due, and clears that: the screen that asks opens it.
bool takeDataSyncFirstTime();
void setCurrentVersion(const std::string& version);
