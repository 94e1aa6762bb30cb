// Connects the game to its host.
#pragma once

#include <string>

#include "host/services.h"

namespace host {
class DesktopHost;
}

// Without this call the services live in memory, for this run alone.
void connectHost(const std::string& servicesFile);
// Forgets the account and all that the host delivered, but not that the profile is signed in.
void disconnectHost();

host::Services& hostServices();
// The same host, for those who steer it.
host::DesktopHost& desktopHost();
