// Who is signed in. The host's answers set these values and the screens poll them.
#pragma once

#include <string>

inline bool isSignIn = false;
inline std::string UserID;     // Empty while signed out.
inline std::string FirstName;  // The account's name, for showing.

inline bool IsSignInRunning = false;      // A sign-in request is in flight.
inline bool isDataSyncFirstTime = false;  // A full sync is due; the screen that opens it clears this.

inline std::string CurrentVersion;
