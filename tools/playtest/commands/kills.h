// What the two `kills` sweeps share: the plain one of play and shopping, and the signed-in one of the effects that
// live in the profile and the services file at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "playtest/registry.h"
#include "playtest/session.h"

namespace playtest::kills {

Options optionsFor(const std::string& profile, const std::string& services, std::uint64_t seed);
// The coins, and what every upgrade held is worth, at the prices of today.
std::int64_t wealth();
// Gives back the coins that a restaurant's upgrades above the first level have cost, and takes them back to it.
void sellBackUpgrades(int truck);
// Runs the job in a process of its own, which must end well, and returns what it printed.
std::vector<std::string> printedApart(const std::function<void()>& job, const std::string& output);

// `kills signed-in [ACTION [FRAMES]]`, in the temporary folder given.
void killSignedIn(const Words& words, const std::string& folder);

}  // namespace playtest::kills
