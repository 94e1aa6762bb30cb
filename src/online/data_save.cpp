// Moves the cloud documents between the store and the host. A document that is read is merged key by key, the larger
// value winning, so progress from two machines adds up and never goes back.
//
// What can be spent is the exception, since spending lowers it: the coins, the diamonds and the boosters. The global
// document's balances of them go out as guarded keys, with a revision that each write raises and a random mark of the
// write, so no game writes over balances it has not read. Each game keeps the guarded keys as the cloud held them at
// the revision it last read or wrote, its base: what it holds beyond the base is its own change, and what a newer
// revision holds beyond it is another game's, which it takes on. A read older than the base changes no balance.
// Before this game has seen a revision of the account, or a balance in one (a base of a build that guarded less), it
// takes the larger balance, less what the wallet counts as spent and not yet seen in the cloud (signed out, offline,
// or in a write that failed); such a count is settled by the answer that a write holding it was stored. Where it keeps
// the larger count of a balance that the base of an account it follows lacks, that is no change of its own. A balance
// from the cloud is held to the wallet's own limits.
#include "online/data_save.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/io/store.h"
#include "online/account.h"
#include "online/bridge.h"
#include "state/dispatch.h"
#include "state/language.h"
#include "state/migration.h"
#include "state/progress.h"
#include "state/registry.h"
#include "state/wallet.h"

using namespace engine;
using Report = host::Services::Report;
using Guarded = host::Client::Guarded;

namespace {

struct CloudSaveState {
    bool globalRead = false;
    bool recoverFailed = false;
    bool readAllDone = false;
    bool writeDone = false;
    bool writeFailed = false;
    bool mapUpdateFailed = false;
};

CloudSaveState saveState;

constexpr const char* kRevision = "HGameCloudRevision";
constexpr const char* kWriteMark = "HGameCloudWrite";

// The wallet's balances that spending lowers.
const std::vector<std::string>& balanceKeys() {
    static const std::vector<std::string> keys = spendableKeys();
    return keys;
}

const std::vector<std::string>& guardedKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all{kRevision, kWriteMark};
        std::ranges::copy(balanceKeys(), std::back_inserter(all));
        return all;
    }();
    return keys;
}

// Whose account the base is of. The base and the write last sent are stored under the guarded keys' names.
constexpr const char* kKeyBaseUser = "HGameCloudBaseUser";

std::string baseKey(std::string_view key) {
    return std::string(key) + "CloudBase";
}

std::string sentKey(std::string_view key) {
    return std::string(key) + "CloudSent";
}

// What the balance had unsettled when the write was sent.
std::string sentSpentKey(std::string_view key) {
    return std::string(key) + "CloudSentSpent";
}

// A guarded write of this run waits for its answer; then another is wanted.
bool writeAwaited = false;
bool writeAgain = false;
// The last write was refused, so the next read shows the cloud as it is now, not as it was.
bool refused = false;

int valueIn(const host::Document& document, std::string_view key) {
    const auto found = std::ranges::find(document.keys, key);
    const auto index = static_cast<size_t>(found - document.keys.begin());
    return index < document.values.size() ? document.values[index] : 0;
}

bool hasBase() {
    return !UserID.empty() && store().getString(kKeyBaseUser) == UserID;
}

int base(std::string_view key) {
    return store().getInt(baseKey(key));
}

void setBase(const std::function<int(const std::string&)>& valueOf) {
    for (const std::string& key : guardedKeys()) store().setInt64(baseKey(key), valueOf(key));
}

bool hasSent() {
    return store().contains(sentKey(kRevision));
}

int sent(std::string_view key) {
    return store().getInt(sentKey(key));
}

void forgetSentWrite() {
    for (const std::string& key : guardedKeys()) store().remove(sentKey(key));
    for (const std::string& key : balanceKeys()) store().remove(sentSpentKey(key));
    store().flush();
}

// The cloud holds what was sent, and what was unsettled then with it.
void sentIsStored() {
    setBase(sent);
    for (const std::string& key : balanceKeys()) settleSpending(key, store().getInt(sentSpentKey(key)));
    forgetSentWrite();
}

bool balancesMoved() {
    return hasBase() &&
           std::ranges::any_of(balanceKeys(), [](const std::string& key) { return store().getInt(key) != base(key); });
}

// The revision cannot rise past the top of its range, which every game reads as an int: wrapped, it would stand below
// the other games' bases, and they would take each later read for one from before their own. The balances then stay
// as they are on this game, and nothing of them is lost or handed back, but a sync cannot be told it succeeded.
bool revisionAtItsTop() {
    return hasBase() && base(kRevision) == INT_MAX;
}

// The balances go out one write at a time, each from the base it was worked out on.
void guardBalances(host::Document& document) {
    if (writeAwaited || !hasBase()) {
        writeAgain = writeAgain || writeAwaited;
        return;
    }
    if (revisionAtItsTop()) return;
    const int revision = base(kRevision);
    writeAwaited = true;
    host::GuardedKeys guarded;
    for (const std::string& key : guardedKeys()) {
        guarded.keys.push_back(key);
        guarded.seen.push_back(base(key));
    }
    guarded.values = {revision + 1, static_cast<int>(uniqueMark() % INT_MAX) + 1};
    for (const std::string& key : balanceKeys()) {
        guarded.values.push_back(store().getInt(key));
        store().setInt64(sentSpentKey(key), unsettledSpending(key));
    }
    for (size_t i = 0; i < guarded.keys.size(); ++i) store().setInt64(sentKey(guarded.keys[i]), guarded.values[i]);
    store().flush();
    document.guarded = std::move(guarded);
}

// A base is compared with what the cloud holds, an int.
constexpr std::int64_t kMostBase = INT_MAX;

// The balances of a global document that was read.
void mergeBalances(const host::Document& document) {
    const auto cloud = [&](std::string_view key) { return valueIn(document, key); };
    const int revision = cloud(kRevision);
    // The answer to the write sent last never came: the cloud shows whether it holds that write.
    if (hasSent() && !writeAwaited) {
        const bool stored = hasBase() && revision == sent(kRevision) && cloud(kWriteMark) == sent(kWriteMark);
        stored ? sentIsStored() : forgetSentWrite();
    }
    // A revision below the base is a read from before it, unless it follows a refusal: then the account's documents
    // began anew, and the base is no longer of them.
    const bool before = hasBase() && revision < base(kRevision);
    if (before && !std::exchange(refused, false)) return;
    refused = false;
    const bool revisionSeen = hasBase() && base(kRevision) > 0 && !before;
    std::vector<std::pair<std::string, std::int64_t>> keptBases;
    for (const std::string& key : balanceKeys()) {
        const std::int64_t local = store().getInt(key);
        if (revisionSeen && store().contains(baseKey(key))) {
            restoreSpendable(key, local + cloud(key) - base(key));
            continue;
        }
        const std::int64_t spent = unsettledSpending(key);
        if (const std::int64_t value = cloud(key) - spent; local < value) restoreSpendable(key, value);
        // A balance that an account's base lacks is the account's as this game last took it, by the larger value,
        // so what it holds above the cloud's may be what another game has used since. It is kept, but its first base
        // is the value taken, so that it is never sent as this game's own change; what was spent here still is.
        if (revisionSeen && local + spent > cloud(key)) keptBases.emplace_back(key, std::min(local + spent, kMostBase));
    }
    store().setString(kKeyBaseUser, UserID);
    setBase(cloud);
    for (const auto& [key, kept] : keptBases) store().setInt64(baseKey(key), kept);
    store().flush();
}

// The keys that are merged by the larger value.
DataSave::Texts unguardedKeys(DataSave::Texts keys) {
    std::erase_if(keys, [](const std::string& key) { return std::ranges::count(guardedKeys(), key) > 0; });
    return keys;
}

host::Document documentOf(std::string name, DataSave::Texts keys) {
    std::vector<int> values;
    for (const std::string& key : keys) values.push_back(store().getInt(key));
    return {std::move(name), std::move(keys), std::move(values)};
}

host::Document globalDocument() {
    host::Document document = documentOf(DataSave::getGlobalDocName(), unguardedKeys(DataSave::GlobalDataEntry()));
    guardBalances(document);
    return document;
}

host::Document truckDocument(int truck) {
    return documentOf(DataSave::getTruckDocName(truck), DataSave::Truck_DataEntry(truck));
}

bool isTruckRead(int truck) {
    return store().getBool(DataSave::getTruckDocName(truck));
}

void markRead(const std::string& name) {
    store().setBool(name, true);
    if (name == DataSave::getGlobalDocName()) {
        saveState.globalRead = true;
        store().setBool(kKeyReadAllOnce, true);
    }
    store().flush();
}

// Only the keys that belong to the document are taken from it.
void merge(const host::Document& document, const DataSave::Texts& ownKeys) {
    for (size_t i = 0; i < std::min(document.keys.size(), document.values.size()); ++i) {
        const std::string& key = document.keys[i];
        if (std::ranges::find(ownKeys, key) == ownKeys.end()) continue;
        if (store().getInt(key) < document.values[i]) store().setInt(key, document.values[i]);
    }
}

// No game spends below nothing, so a balance under 0 is damage, as one that is no number is.
bool holdsANegativeBalance(const host::Document& document) {
    return std::ranges::any_of(balanceKeys(), [&](const std::string& key) { return valueIn(document, key) < 0; });
}

void mergeGlobal(const host::Document& document) {
    // Such a document is taken whole or not at all: it fails the read, keeps the game's values, and is kept aside so
    // that the next sync writes them.
    if (holdsANegativeBalance(document)) {
        setDataRecoverFail(true);
        return hostServices().setDocumentAside(document);
    }
    merge(document, unguardedKeys(DataSave::GlobalDataEntry()));
    mergeBalances(document);
    markRead(document.name);
    loadLanguage();
    // What this game changed must reach the cloud now, or a read after this one would hand spending back.
    if (balancesMoved()) DataSave::SaveGlobalData();
}

void mergeTruck(const host::Document& document, int truck) {
    merge(document, DataSave::Truck_DataEntry(truck));
    markRead(document.name);
    const bool leftBehind = truck < kTruckCount && getTruckStatus(truck + 1) == kTruckOpen;
    if (leftBehind && getTruckCollectedKeys(truck) < getTruckLevels(truck)) checkOldUnlockTruckData(truck);
}

std::vector<int> savedTrucks() {
    std::vector<int> trucks = TruckSequence;
    trucks.push_back(kEventTruck);
    return trucks;
}

// The first restaurant's for a number that the catalog does not list.
auto countsOf(int truck) {
    const RestaurantFacts* facts = findFacts(truck);
    return (facts ? facts : restaurantCatalog().front().facts)->cloud;
}

}  // namespace

const bool& getGlobalDataOnce = saveState.globalRead;
const bool& isDataRecoverFail = saveState.recoverFailed;
const bool& isDataReadAllDone = saveState.readAllDone;
const bool& isWriteDataDone = saveState.writeDone;
const bool& isWriteDataFail = saveState.writeFailed;
const bool& isMapUpdateFail = saveState.mapUpdateFailed;

void setDataRecoverFail(bool failed) {
    saveState.recoverFailed = failed;
}

void setDataReadAllDone(bool done) {
    saveState.readAllDone = done;
}

void setWriteDataDone(bool done) {
    saveState.writeDone = done;
}

void setWriteDataFail(bool failed) {
    saveState.writeFailed = failed;
}

void clearCloudSaveResults() {
    saveState.recoverFailed = saveState.readAllDone = saveState.writeDone = saveState.writeFailed = false;
}

void setMapUpdateFail(bool failed) {
    saveState.mapUpdateFailed = failed;
}

void DataSave::SaveGlobalData() {
    if (!isSignIn) return;
    if (!getGlobalDataOnce) return getGlobalData();
    std::vector documents{globalDocument()};
    if (getReachTruck() >= kFirstTelemetryTruck) {
        documents.push_back(documentOf("TestingDocument", TestingGlobalDataEntry()));
    }
    hostServices().writeDocuments(documents, Report::No);
}

void DataSave::SaveTruckData(int truck) {
    if (isSignIn && isTruckRead(truck)) hostServices().writeDocuments({truckDocument(truck)}, Report::No);
}

void DataSave::getGlobalData() {
    if (!isSignIn) return;
    hostServices().readDocuments({getGlobalDocName()}, Report::No);
}

void DataSave::getTruckData(int truck) {
    if (isSignIn) hostServices().readDocuments({getTruckDocName(truck)}, Report::No);
}

void DataSave::readAllData() {
    if (!isSignIn) return;
    hostServices().readDocuments(getAllDocumentName(), Report::Yes);
}

void DataSave::writeAllData() {
    if (!isSignIn) return;
    std::vector<host::Document> documents;
    if (getGlobalDataOnce) documents.push_back(globalDocument());
    if (getGlobalDataOnce && revisionAtItsTop()) setWriteDataFail(true);
    for (const int truck : TruckSequence) {
        if (getTruckStatus(truck) > kTruckLocked && isTruckRead(truck)) documents.push_back(truckDocument(truck));
    }
    hostServices().writeDocuments(documents, Report::Yes);
}

void DataSave::getDataResult(const std::string& user, const host::Document& document) {
    if (user.empty() || user != UserID) return;
    if (document.name == getGlobalDocName()) return mergeGlobal(document);
    for (const int truck : savedTrucks()) {
        if (document.name == getTruckDocName(truck)) return mergeTruck(document, truck);
    }
}

void DataSave::readDataFailNoDocCallback(const std::string& name) {
    markRead(name);
    if (name != getGlobalDocName()) return;
    // A cloud without the document has no balance to hand anything back from.
    for (const std::string& key : balanceKeys()) resetUnsettledSpending(key);
    store().setString(kKeyBaseUser, UserID);
    setBase([](const std::string&) { return 0; });
    store().flush();
}

void DataSave::guardedWriteResult(const std::string& name, Guarded outcome) {
    if (name != getGlobalDocName() || !std::exchange(writeAwaited, false)) return;
    if (outcome == Guarded::Stored) {
        sentIsStored();
    } else {
        forgetSentWrite();
    }
    // Another game wrote first: its balances are taken on, and the read writes again.
    if (outcome == Guarded::Refused) {
        writeAgain = false;
        refused = true;
        return getGlobalData();
    }
    if (std::exchange(writeAgain, false)) SaveGlobalData();
}

// The base and an unanswered write stay: they belong to their account, and settle with its next read.
void DataSave::forgetReadDocuments() {
    saveState.globalRead = false;
    writeAwaited = writeAgain = refused = false;
    store().remove(kKeyReadAllOnce);
    store().remove(getGlobalDocName());
    for (const int truck : savedTrucks()) store().remove(getTruckDocName(truck));
    store().flush();
}

// The names of the cloud documents and the stored keys that each one carries.

std::string DataSave::getGlobalDocName() {
    return "GlobalData";
}

std::string DataSave::getTruckDocName(int truck) {
    return format("TruckDoc_%d", truck);
}

DataSave::Texts DataSave::getAllDocumentName() {
    Texts names{getGlobalDocName()};
    for (const int truck : TruckSequence) names.push_back(getTruckDocName(truck));
    return names;
}

DataSave::Texts DataSave::GlobalDataEntry() {
    Texts keys{"HGameCoin", "HGameDiamond", "HLanguageID", "HUDFBLoginReward_"};
    for (int booster = kBoosterMoreCustomers; booster <= kBoosterLollipop; ++booster) {
        keys.push_back(format("BoosterCount_%d", booster));
    }
    for (const int truck : TruckSequence) keys.push_back(format("HsetTruckStatus_%d", truck));
    keys.emplace_back("HCandyStorage");
    return keys;
}

DataSave::Texts DataSave::Truck_DataEntry(int truck) {
    const auto counts = countsOf(truck);
    Texts keys{format("Truck_%d_InitOnce", truck), format("HsetReachLevel_%d", truck)};
    for (int i = 0; i < counts.recipes; ++i) keys.push_back(format("ItemLevel_%d_%d", truck, kFirstRecipe + i));
    for (int item = 0; item < counts.items; ++item) keys.push_back(format("ItemLevel_%d_%d", truck, item));
    for (int level = 1; level <= getTruckLevels(truck); ++level) {
        keys.push_back(format("TruckSubLevels_%d_%d", truck, level));
        keys.push_back(format("TruckLevelKeyAnim_%d_%d", truck, level));
    }
    return keys;
}

DataSave::Texts DataSave::TestingGlobalDataEntry() {
    Texts keys{"HGameCoin", "HGameDiamond"};
    for (int truck = kFirstTelemetryTruck; truck <= kTruckCount; ++truck) {
        if (getTruckStatus(truck) != kTruckOpen) continue;
        for (const char* key :
             {"T%dStartCoin", "T%dStartDiamond", "T%dEndCoin", "T%dEndDiamond", "HsetReachLevel_%d"}) {
            keys.push_back(format(key, truck));
        }
    }
    return keys;
}
