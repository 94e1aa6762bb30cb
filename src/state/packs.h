// A restaurant's pictures come as a pack: with the game for the first two, downloaded for the others.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The archive's name, which is also the stored flag that says it is installed.
std::string getDownloadFileName(int truck);
// The files of its sprite sheets.
std::vector<std::string> truckSheetFiles(int truck);
bool isTruckDownloaded(int truck);
// A built restaurant whose pack is missing. A restaurant that is not built has no pack to wait for.
bool mustDownloadFirst(int truck);
// In megabytes.
float getPackSize(int truck);
// The restaurants of the catalog whose packs are not installed, and their megabytes.
std::vector<int> trucksToDownload();
float getTruckDownloadSize();

// Registers the restaurant's sheets once in a run, after bringing an installed pack up to date. False when the pack is
// not installed, is damaged, or cannot be read now for want of descriptors or memory. The player is told of damage,
// and can then download it again; a pack that cannot be read now is told so and kept as it is, installed, to be read
// again at the next asking.
bool loadTruckResource(int truck);
// How the player is told of a damaged pack, or of one that cannot be read now: the widget kit's alert over the running
// scene, given at start-up. Until then the system's message box tells it.
void tellPackDamageBy(void (*tell)(std::string_view text));
// Takes its installed pack out of the profile.
void removeTruckSheets(int truck);

// Sheets that come with the game. The player is told, once in a run, when one cannot be read: that it is damaged, or
// that it cannot be read now for want of descriptors or memory.
void addGameSheet(const std::string& file);
// For a new run in the same process: sheets are registered anew, and damage is told again.
void forgetGameSheets();
void loadLeaderBoardTexturePack();

// The display name, in English.
std::string getTruckName(int truck);
