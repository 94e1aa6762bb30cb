#include "state/packs.h"

#include <algorithm>
#include <utility>

#include "engine/gfx/frame_cache.h"
#include "engine/io/files.h"
#include "engine/platform/system.h"
#include "state/language.h"
#include "state/pack_files.h"
#include "state/progress.h"
#include "state/registry.h"
#include "state/stored.h"

using namespace engine;

namespace {

constexpr const char* kGameFilesDamaged =
    phrase("Some of the game's files are damaged. Please install the game again.");

bool toldOfDamage = false;
void (*tellDamage)(std::string_view text) = nullptr;

void tellOfDamage(const char* text) {
    if (tellDamage) return tellDamage(text);
    showMessageBox(MultiLanguage(text), MultiLanguage("Damaged Files"));
}

// Where the file is among the game's own. The folders of installed packs are searched too, but they are in the profile.
std::string shipped(const std::string& file) {
    const std::string path = files::find(file);
    return path.starts_with(files::writablePath()) ? "" : path;
}

// Where the restaurant's file is: with the game, else in its installed pack. Empty when it is in neither.
std::string locate(int truck, const std::string& file) {
    if (!shipped(file).empty()) return file;
    const std::string downloaded = packFolder(getDownloadFileName(truck)) + file;
    return files::exists(downloaded) ? downloaded : "";
}

bool hasAllFiles(int truck) {
    return std::ranges::none_of(truckSheetFiles(truck),
                                [truck](const auto& file) { return locate(truck, file).empty(); });
}

PackState addSheets(int truck) {
    if (!hasAllFiles(truck)) return PackState::Damaged;
    for (const std::string& file : truckSheetFiles(truck)) {
        if (file.ends_with(".plist") && !addSheet(locate(truck, file))) {
            return files::isShortage(errno) ? PackState::UnreadableNow : PackState::Damaged;
        }
    }
    return PackState::Sound;
}

bool comesWithTheGame(int truck) {
    return !shipped(truckSheetFiles(truck).front()).empty();
}

// A downloaded pack is taken out, so that the next tap offers it again.
void reportDamage(int truck) {
    if (comesWithTheGame(truck)) return tellOfDamage(kGameFilesDamaged);
    saveBool(getDownloadFileName(truck), false);
    removeTruckSheets(truck);
    tellOfDamage(phrase("This restaurant's files are damaged. Please download it again."));
}

// The pack and its flag stay as they are: the next tap reads it again.
void reportUnreadable() {
    constexpr const char* kText =
        phrase("This restaurant's files cannot be read right now. Please try again in a moment.");
    if (tellDamage) return tellDamage(kText);
    showMessageBox(MultiLanguage(kText), MultiLanguage("Please Wait"));
}

}  // namespace

std::string getDownloadFileName(int truck) {
    return truck == kEventTruck ? "BUEvent.zip" : format("N2KQ2Truck%d.zip", truck);
}

std::vector<std::string> truckSheetFiles(int truck) {
    if (truck >= kEventTruck) return {"BUEvent_1.plist", "BUEvent_1.pvr.ccz", "BUEvent_2.plist", "BUEvent_2.pvr.ccz"};
    return {format("Z2Truck%d_1.plist", truck), format("Z2Truck%d_1.pvr.ccz", truck)};
}

bool isTruckDownloaded(int truck) {
    if (truck >= kEventTruck) return hasAllFiles(truck);
    const RestaurantFacts* facts = findFacts(truck);
    return facts && (facts->comesWithTheGame || store().getBool(getDownloadFileName(truck)));
}

bool mustDownloadFirst(int truck) {
    return findRestaurant(truck) && !isTruckDownloaded(truck);
}

float getPackSize(int truck) {
    constexpr float kUnknownMegabytes = 8;
    const RestaurantFacts* facts = findFacts(truck);
    return facts ? facts->packMegabytes : kUnknownMegabytes;
}

std::vector<int> trucksToDownload() {
    std::vector<int> trucks = TruckSequence;
    std::erase_if(trucks, [](int truck) { return !findRestaurant(truck) || isTruckDownloaded(truck); });
    return trucks;
}

float getTruckDownloadSize() {
    float sum = 0;
    for (const int truck : trucksToDownload()) sum += getPackSize(truck);
    return sum;
}

bool loadTruckResource(int truck) {
    const std::string loadedKey = format("ResLoaded_%d", truck);
    if (store().getBool(loadedKey)) return true;
    if (!findRestaurant(truck) || !isTruckDownloaded(truck)) return false;
    const std::string archive = getDownloadFileName(truck);
    PackState state = refreshPack(archive);
    if (state == PackState::Sound) state = addSheets(truck);
    const bool loaded = state == PackState::Sound;
    // Its loose pictures, sounds and rigs are found by name, after the game's own.
    if (loaded) files::addSearchPath(packFolder(archive));
    saveBool(loadedKey, loaded);
    if (state == PackState::Damaged) reportDamage(truck);
    if (state == PackState::UnreadableNow) reportUnreadable();
    return loaded;
}

void tellPackDamageBy(void (*tell)(std::string_view text)) {
    tellDamage = tell;
}

void removeTruckSheets(int truck) {
    removePack(getDownloadFileName(truck));
}

void addGameSheet(const std::string& file) {
    if (addSheet(file)) return;
    // A sheet that the system is too short of descriptors or memory to read is none the worse for it.
    const bool unreadableNow = files::isShortage(errno);
    if (std::exchange(toldOfDamage, true)) return;
    // The game's own alert may be drawn from this very sheet.
    if (unreadableNow) {
        showMessageBox(
            MultiLanguage(phrase("Some of the game's files cannot be read right now. Please start the game again.")),
            MultiLanguage("Please Wait"));
    } else {
        showMessageBox(MultiLanguage(kGameFilesDamaged), MultiLanguage("Damaged Files"));
    }
}

void forgetGameSheets() {
    clearFrameCache();
    toldOfDamage = false;
}

void loadLeaderBoardTexturePack() {
    if (firstTime("IsLeaderBoardResLoad")) addGameSheet("KQ2_UILeaderboard_1.plist");
}

std::string getTruckName(int truck) {
    const RestaurantFacts* facts = findFacts(truck);
    return facts ? facts->name : phrase("Truck");
}
