// Moves the cloud documents between the store and the host. A document that is read is merged key by key, the larger
// value winning, so progress from two machines adds up and never goes back.
//
// Money is the exception to "larger wins": the wallet counts what was spent since the cloud last took a balance of
// this machine (signed out, offline, or in a write that failed), and every global document read is taken as that
// much lower, however many are answered and in whatever order. The count is settled only when a read shows the cloud
// holding the very balance that was last sent, and no read asked for before it is still unanswered.
#include <algorithm>

#include "engine/io/store.h"
#include "foundation/dispatch.h"
#include "foundation/language.h"
#include "foundation/migration.h"
#include "foundation/progress.h"
#include "foundation/wallet.h"
#include "online/account.h"
#include "online/bridge.h"
#include "online/data_save.h"

using namespace engine;
using Report = host::Services::Report;

namespace {

struct Currency {
    const char* key;
    int (*unsettled)();
    void (*resetSpent)();
    void (*settle)(int amount);
    // The balance last sent to the cloud, and the count of what was unsettled when it was sent.
    const char* sentKey;
    const char* sentSpentKey;
};

constexpr Currency kCurrencies[] = {{"HGameCoin", getPurchaseCoin, ResetPurchaseCoin, settlePurchaseCoin,
                                     "HGameCoinCloudSent", "HGameCoinCloudSentSpent"},
                                    {"HGameDiamond", getPurchaseDiamond, ResetPurchaseDiamond, settlePurchaseDiamond,
                                     "HGameDiamondCloudSent", "HGameDiamondCloudSentSpent"}};

// Reads of the global document asked for and not yet answered. Those asked for before a write may still hold what
// the cloud had before it. A read that fails whole is not told apart from the others, so it keeps the count up until
// the next sign-in or start, and the spending is settled then; until then only money earned on another machine is
// held back by it.
int globalReadsAwaited = 0;

void awaitGlobalRead() {
    ++globalReadsAwaited;
}

void globalReadAnswered() {
    globalReadsAwaited = std::max(globalReadsAwaited - 1, 0);
}

void noteSentBalances() {
    for (const Currency& currency : kCurrencies) {
        store().setInt64(currency.sentKey, store().getInt(currency.key));
        store().setInt64(currency.sentSpentKey, currency.unsettled());
    }
    store().flush();
}

void forgetSentBalances() {
    for (const Currency& currency : kCurrencies) {
        store().remove(currency.sentKey);
        store().remove(currency.sentSpentKey);
    }
}

// The cloud holds what was last sent, and every read that could have come before it is in: what was unsettled when it
// was sent is now in the cloud.
void settleSentBalances(const host::Document& document) {
    if (globalReadsAwaited > 0) return;
    for (const Currency& currency : kCurrencies) {
        const auto key = std::ranges::find(document.keys, currency.key);
        const auto index = static_cast<size_t>(key - document.keys.begin());
        if (index >= document.values.size() || !store().contains(currency.sentKey)) continue;
        if (document.values[index] != store().getInt64(currency.sentKey)) continue;
        currency.settle(store().getInt(currency.sentSpentKey));
        store().remove(currency.sentKey);
        store().remove(currency.sentSpentKey);
    }
    store().flush();
}

host::Document documentOf(std::string name, DataSave::Texts keys) {
    std::vector<int> values;
    for (const std::string& key : keys) values.push_back(store().getInt(key));
    return {std::move(name), std::move(keys), std::move(values)};
}

host::Document globalDocument() {
    return documentOf(DataSave::getGlobalDocName(), DataSave::GlobalDataEntry());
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
        getGlobalDataOnce = true;
        store().setBool(kKeyReadAllOnce, true);
    }
    store().flush();
}

// What the cloud has not heard of is already gone from the local balance, but not from the cloud's.
int spentFrom(const std::string& key) {
    const auto* currency = std::ranges::find(kCurrencies, key, &Currency::key);
    return currency == std::end(kCurrencies) ? 0 : std::max(currency->unsettled(), 0);
}

// Only the keys that belong to the document are taken from it.
void merge(const host::Document& document, const DataSave::Texts& ownKeys) {
    for (size_t i = 0; i < std::min(document.keys.size(), document.values.size()); ++i) {
        const std::string& key = document.keys[i];
        if (std::ranges::find(ownKeys, key) == ownKeys.end()) continue;
        const std::int64_t value = std::int64_t{document.values[i]} - spentFrom(key);
        if (store().getInt(key) < value) store().setInt64(key, value);
    }
}

void mergeGlobal(const host::Document& document) {
    globalReadAnswered();
    merge(document, DataSave::GlobalDataEntry());
    markRead(document.name);
    loadLanguage();
    settleSentBalances(document);

    // The cloud must learn of the spending now, or a read after this one would hand the money back.
    const auto unsettled = [](const Currency& currency) { return currency.unsettled() > 0; };
    if (std::ranges::any_of(kCurrencies, unsettled)) DataSave::SaveGlobalData();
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

}  // namespace

void DataSave::SaveGlobalData() {
    if (!isSignIn) return;
    if (!getGlobalDataOnce) return getGlobalData();
    std::vector documents{globalDocument()};
    noteSentBalances();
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
    awaitGlobalRead();
    hostServices().readDocuments({getGlobalDocName()}, Report::No);
}

void DataSave::getTruckData(int truck) {
    if (isSignIn) hostServices().readDocuments({getTruckDocName(truck)}, Report::No);
}

void DataSave::readAllData() {
    if (!isSignIn) return;
    awaitGlobalRead();
    hostServices().readDocuments(getAllDocumentName(), Report::Yes);
}

void DataSave::writeAllData() {
    if (!isSignIn) return;
    std::vector<host::Document> documents;
    if (getGlobalDataOnce) {
        documents.push_back(globalDocument());
        noteSentBalances();
    }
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
    globalReadAnswered();
    for (const Currency& currency : kCurrencies) currency.resetSpent();
}

void DataSave::forgetReadDocuments() {
    getGlobalDataOnce = false;
    globalReadsAwaited = 0;
    forgetSentBalances();
    store().remove(kKeyReadAllOnce);
    store().remove(getGlobalDocName());
    for (const int truck : savedTrucks()) store().remove(getTruckDocName(truck));
    store().flush();
}
