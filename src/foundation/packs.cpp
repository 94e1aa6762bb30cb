/*
 * Decides whether a restaurant's files are present, and registers its sprite sheets. A file counts
 * as shipped when the search finds it outside the writable folder; otherwise it is looked for in
 * the restaurant's installed pack. loadTruckResource ties this together: it checks the installed
 * flag, refreshes the pack, adds the sheets and remembers the result in the store. A failure goes
 * to reportDamage, which withdraws a downloaded pack. The game's own sheets take a separate path,
 * with a message box instead of the alert.
 */
#include "foundation/packs.h"

#include <algorithm>
#include <utility>

#include "engine/gfx/frame_cache.h"
#include "engine/io/files.h"
#include "engine/platform/system.h"
#include "foundation/language.h"
#include "foundation/overlay.h"
#include "foundation/pack_files.h"
#include "foundation/progress.h"
#include "foundation/registry.h"
#include "foundation/stored.h"

using namespace engine;

namespace {

constexpr const char* kGameFilesDamaged =
    phrase("Some of the game's files are damaged. Please install the game again.");

// Limits the message box to one for a whole series of failing sheets, until forgetGameSheets
// clears it.
bool toldOfDamage = false;

struct Pack {
    const char* name;
    float megabytes;
};

// Row truck - 1 belongs to the restaurant. A row too few would still compile and leave a null
// name, from which getTruckName would then build a string.
constexpr Pack kPacks[kTruckCount] = {
    {phrase("Sweet Bread"), 2.5f},   {phrase("Burger"), 2.5f},         {phrase("Sweet Cake"), 2.8f},
    {phrase("Chicken"), 2.3f},       {phrase("Puff"), 2.9f},           {phrase("Waffle Shop"), 3.1f},
    {phrase("Omlet"), 3.4f},         {phrase("Crispy Chicken"), 3.1f}, {phrase("Cutlet"), 2.9f},
    {phrase("Meat"), 2.6f},          {phrase("Bread Bowl"), 4.2f},     {phrase("Chicken Combo"), 3.0f},
    {phrase("Momos"), 2.8f},         {phrase("Sweet Powai"), 2.7f},    {phrase("Taiyaki"), 3.5f},
    {phrase("Confit"), 2.8f},        {phrase("Crescent Roll"), 2.7f},  {phrase("Kofta"), 2.9f},
    {phrase("Meat Sizzler"), 3.6f},  {phrase("Cutlet Rice"), 2.7f},    {phrase("Peking Duck"), 2.7f},
    {phrase("Pie"), 4.5f},           {phrase("Christmas Pie"), 3.5f},  {phrase("Cutlet"), 2.2f},
    {phrase("French Bread"), 3.4f},  {phrase("Steak"), 3.1f},          {phrase("Ham Cheese HotDog"), 3.2f},
    {phrase("Dhuleti"), 4.2f},       {phrase("Easter Bento"), 3.2f},   {phrase("Fish Amok"), 2.6f},
    {phrase("Golden Corn"), 4.3f},   {phrase("Cheese Balls"), 3.2f},   {phrase("Tagine lamb"), 2.5f},
    {phrase("Zaatar Roll"), 3.0f},   {phrase("Omlet Bbang"), 3.1f},    {phrase("Moon Fill"), 2.9f},
    {phrase("Salmon"), 3.3f},        {phrase("Fish Sizzler"), 3.0f},   {phrase("SeaFood"), 3.3f},
    {phrase("Grilled Steak"), 3.8f}, {phrase("BBQ Noodles"), 3.2f},    {phrase("Bean Bowl"), 3.0f},
    {phrase("Egg Kabab"), 3.8f},     {phrase("Choco Waffle"), 3.0f},   {phrase("Baked Meal"), 3.4f},
    {phrase("Sour Pork"), 3.2f},
};

// Where the file is among the game's own. The folders of installed packs are searched too, but they are in the profile.
std::string shipped(const std::string& file) {
    // After loadTruckResource has added a pack's folder to the search paths, the search can find
    // the pack's own copy; the prefix test keeps that from passing as shipped.
    const std::string path = files::find(file);
    return path.starts_with(files::writablePath()) ? "" : path;
}

// Where the restaurant's file is: with the game, else in its installed pack. Empty when it is in neither.
std::string locate(int truck, const std::string& file) {
    if (!shipped(file).empty()) return file;
    const std::string downloaded = packFolder(getDownloadFileName(truck)) + file;
    return files::exists(downloaded) ? downloaded : "";
}

// Textures are checked here along with the plists. addSheets hands only the plists on, so this is
// where a missing texture is noticed.
bool hasAllFiles(int truck) {
    return std::ranges::none_of(truckSheetFiles(truck),
                                [truck](const auto& file) { return locate(truck, file).empty(); });
}

// The files are all looked for before the first sheet is registered, so a missing one does not
// leave half of the restaurant's sheets in the cache.
bool addSheets(int truck) {
    return hasAllFiles(truck) && std::ranges::all_of(truckSheetFiles(truck), [truck](const std::string& file) {
               return !file.ends_with(".plist") || addSheet(locate(truck, file));
           });
}

// The first sheet file stands for the whole set.
bool comesWithTheGame(int truck) {
    return !shipped(truckSheetFiles(truck).front()).empty();
}

// A downloaded pack is taken out, so that the next tap offers it again.
void reportDamage(int truck) {
    if (comesWithTheGame(truck)) return showAlertOverScene(kGameFilesDamaged);
    // Clearing the flag is what makes isTruckDownloaded false again for a restaurant that has to
    // be downloaded.
    saveBool(getDownloadFileName(truck), false);
    removeTruckSheets(truck);
    showAlertOverScene(phrase("This restaurant's files are damaged. Please download it again."));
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
    // The event has no installed flag here; its files themselves are the proof. For the numbered
    // restaurants the flag alone decides, and files missing in spite of it come to light in
    // loadTruckResource.
    if (truck >= kEventTruck) return hasAllFiles(truck);
    if (truck < 1 || truck > kTruckCount) return false;
    return TruckNumberDownloadable[truck - 1] == 0 || store().getBool(getDownloadFileName(truck));
}

// False for a restaurant that is not built, since there would be nothing to open after the
// download. Callers that must refuse such a restaurant need a check of their own.
bool mustDownloadFirst(int truck) {
    return findRestaurant(truck) && !isTruckDownloaded(truck);
}

float getPackSize(int truck) {
    constexpr float kEventMegabytes = 8;
    return truck >= 1 && truck <= kTruckCount ? kPacks[truck - 1].megabytes : kEventMegabytes;
}

std::vector<int> trucksToDownload() {
    // A copy, because the shared sequence must keep its full length.
    std::vector<int> trucks = TruckSequence;
    std::erase_if(trucks, [](int truck) { return !findRestaurant(truck) || isTruckDownloaded(truck); });
    return trucks;
}

// With only restaurants 3 and 4 missing, this is 2.8 + 2.3 = 5.1.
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
    // The order matters: the pack is refreshed before its files are looked up, and a failed
    // refresh skips the sheets. The search path is added only when both succeed.
    const bool loaded = refreshPack(archive) && addSheets(truck);
    // Its loose pictures, sounds and rigs are found by name, after the game's own.
    if (loaded) files::addSearchPath(packFolder(archive));
    // A failure is stored as false, so the next call tries again instead of returning early.
    saveBool(loadedKey, loaded);
    if (!loaded) reportDamage(truck);
    return loaded;
}

void removeTruckSheets(int truck) {
    removePack(getDownloadFileName(truck));
}

void addGameSheet(const std::string& file) {
    // A sheet that loads returns before the flag is touched. The first failure sets it and goes on
    // to the box; later ones find it set and return.
    if (addSheet(file) || std::exchange(toldOfDamage, true)) return;
    // The game's own alert may be drawn from this very sheet.
    showMessageBox(MultiLanguage(kGameFilesDamaged), MultiLanguage("Damaged Files"));
}

void forgetGameSheets() {
    clearFrameCache();
    toldOfDamage = false;
}

void loadLeaderBoardTexturePack() {
    if (firstTime("IsLeaderBoardResLoad")) addGameSheet("KQ2_UILeaderboard_1.plist");
}

std::string getTruckName(int truck) {
    if (truck == kEventTruck) return phrase("Event Truck");
    return truck >= 1 && truck <= kTruckCount ? kPacks[truck - 1].name : phrase("Truck");
}
