// A restaurant's pictures come as a pack: with the game for the first two, downloaded for the others.
#pragma once

#include <string>
#include <vector>

// The archive's name, which is also the stored flag that says it is installed.
std::string getDownloadFileName(int truck);
// The files of its sprite sheets.
std::vector<std::string> truckSheetFiles(int truck);
bool isTruckDownloaded(int truck);
// In megabytes.
float getPackSize(int truck);
// The restaurants of the catalog whose packs are not installed, and their megabytes.
std::vector<int> trucksToDownload();
float getTruckDownloadSize();

// Registers the restaurant's sheets once in a run. False when a file is missing.
bool loadTruckResource(int truck);
void loadLeaderBoardTexturePack();

// The display name, in English.
std::string getTruckName(int truck);
