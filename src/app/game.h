// Puts the game together, for the window and for the headless driver alike.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/io/store.h"
#include "engine/platform/application.h"

inline constexpr const char* kGameTitle = "Skillet Street";

// Makes the folder the writable path and opens the store in it. Gives the reason when the game must not start, which
// the services file's folder may give too. The game's own profiles are always synced.
std::optional<std::string> openProfile(const std::string& folder, const std::string& servicesFile,
                                       engine::Store::Syncing syncing = engine::Store::Syncing::Synced);

// The application object together with the services around it. The profile must be open.
class Game {
public:
    explicit Game(const std::string& servicesFile);
    ~Game();

    engine::Application& application() { return *delegate_; }

    // Takes everything down and saves. False when something could not be saved.
    bool end();

private:
    std::unique_ptr<engine::Application> delegate_;
};
