/*
 * Holds a profile's values in memory and passes what changed to a `StoreSaver` in numbered
 * batches. Writes go both to `values`, which the getters read, and to `changes`, which handOver()
 * empties into the saver. endFrame() drives the rest: it hands over a batch if one is due, runs
 * the calls whose batch has been saved, then tells of troubles. open() puts in a new saver with
 * the values it loaded, while close() and abandon() hand over the last batch before they drop
 * both.
 */
#include "engine/io/store.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <utility>

#include "engine/core/clock.h"
#include "engine/io/files.h"
#include "engine/io/store_file.h"
#include "engine/io/store_saver.h"

namespace engine {
namespace {

// Frames that unflushed writes may wait for a flush to take them along.
constexpr int kLongestWait = 15;

Store::Written writtenOf(const StoreValue& value) {
    if (std::holds_alternative<double>(value)) return Store::Written::Real;
    if (std::holds_alternative<std::string>(value)) return Store::Written::Text;
    return Store::Written::Whole;
}

}  // namespace

// A key in `changes` has the value it has in `values` or, once removed, std::monostate, by which
// the saved row is deleted.
struct Store::State {
    StoreValues values;
    StoreValues changes;
    bool flushed = false;
    int framesWaited = 0;
    std::unique_ptr<StoreSaver> saver;
    std::function<void(StoreTrouble)> troubleHandler;
    std::function<void(std::string_view, Written)> watcher;
    std::function<void()> closing;
    std::optional<StoreTrouble> untold;
    bool toldCannotSave = false;
    bool toldCannotCopy = false;
    // The hand-overs so far, and what waits for one of them to be saved (none: the one at this frame's end).
    std::uint64_t handedOver = 0;
    std::deque<std::pair<std::optional<std::uint64_t>, std::function<void()>>> waiting;
    std::uint64_t run = 0;
    std::string unreadableBecause;

    const StoreValue* find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    void set(std::string_view key, const StoreValue& value) {
        // Told before the value is stored, and even when it is the same, so a read from inside the
        // watcher still gives the old value.
        if (watcher) watcher(key, writtenOf(value));
        // An equal value of the same type leaves nothing to save. A whole 1 over a real 1.0 does
        // count as a change, since the variant holds another type.
        if (const auto* held = find(key); held && *held == value) return;
        std::string owned(key);
        values.insert_or_assign(owned, value);
        changes.insert_or_assign(std::move(owned), value);
    }

    void handOver() {
        // Only a batch with something in it takes a new number. Without a saver the changes are
        // dropped, and `values` alone keeps them.
        if (saver && !changes.empty()) saver->submit(std::move(changes), ++handedOver);
        changes.clear();
        framesWaited = 0;
        aimWaiting();
    }

    // What waits for this frame waits for the last hand-over.
    void aimWaiting() {
        for (auto& [handOver, then] : waiting) {
            if (!handOver) handOver = handedOver;
        }
    }

    // Each call may write and wait again; that waits for a later frame.
    void callSaved() {
        // If 4 batches were handed over and this frame makes the 5th, its calls run once saved()
        // reaches 5. An entry without a number ends the loop, so a call that waits again from
        // inside `then` cannot keep it going.
        while (!waiting.empty() && waiting.front().first && (!saver || saver->saved() >= *waiting.front().first)) {
            auto then = std::move(waiting.front().second);
            waiting.pop_front();
            then();
        }
    }

    // Empties the store; the watcher stays, as it watches whichever profile is open.
    void forget() {
        auto kept = std::move(watcher);
        auto keptClosing = std::move(closing);
        const std::uint64_t ended = run;
        *this = {};
        watcher = std::move(kept);
        closing = std::move(keptClosing);
        run = ended + 1;
    }

    void tellTroubles() {
        // What open() found stays in `untold` until there is a handler to hear it.
        if (!saver || !troubleHandler) return;
        if (const auto trouble = std::exchange(untold, {})) troubleHandler(*trouble);
        if (saver->takeCopySetAside()) troubleHandler(StoreTrouble::CopySetAside);
        if (saver->takeFileSetAside()) troubleHandler(StoreTrouble::FileSetAside);
        const bool failing = saver->isFailing();
        if (failing && !toldCannotSave) troubleHandler(StoreTrouble::CannotSave);
        toldCannotSave = failing;
        // A copy that fails along with the file is told of as the file is.
        const bool copyFailing = saver->isCopyFailing();
        // When both fail, only CannotSave is told; if the file then recovers and the copy does
        // not, CannotCopy follows. Neither is repeated until saving has worked in between.
        if (copyFailing && !failing && !toldCannotCopy) {
            troubleHandler(StoreTrouble::CannotCopy);
            toldCannotCopy = true;
        }
        if (!copyFailing) toldCannotCopy = false;
    }
};

Store::Store() : state_(std::make_unique<State>()) {}

// close() also calls what beforeClosing() was given, even if the store was closed before, so
// whatever that captures must outlive the store.
Store::~Store() {
    close();
}

int Store::getInt(std::string_view key, int fallback) const {
    // A stored 3000000000 reads as 2147483647 rather than wrapping round.
    return static_cast<int>(std::clamp<std::int64_t>(getInt64(key, fallback), INT_MIN, INT_MAX));
}

std::int64_t Store::getInt64(std::string_view key, std::int64_t fallback) const {
    const auto* value = state_->find(key);
    if (const auto* integer = std::get_if<std::int64_t>(value)) return *integer;
    const auto* real = std::get_if<double>(value);
    // Cuts towards zero: 2.9 reads as 2. The bound lies just under 2^63, past which the cast is
    // undefined; infinities and larger numbers give the fallback.
    return real && std::abs(*real) < 9e18 ? static_cast<std::int64_t>(*real) : fallback;
}

bool Store::getBool(std::string_view key, bool fallback) const {
    // Read as a real, so that 0.5 is true, though getInt() would make it 0.
    return getDouble(key, fallback) != 0;
}

float Store::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>(getDouble(key, fallback));
}

double Store::getDouble(std::string_view key, double fallback) const {
    const auto* value = state_->find(key);
    if (const auto* integer = std::get_if<std::int64_t>(value)) return static_cast<double>(*integer);
    const auto* real = std::get_if<double>(value);
    return real ? *real : fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const auto* text = std::get_if<std::string>(state_->find(key));
    return text ? *text : std::string(fallback);
}

bool Store::contains(std::string_view key) const {
    return state_->find(key) != nullptr;
}

bool Store::holdsString(std::string_view key) const {
    return std::get_if<std::string>(state_->find(key)) != nullptr;
}

std::vector<std::string> Store::keys() const {
    std::vector<std::string> all;
    for (const auto& entry : state_->values) all.push_back(entry.first);
    std::ranges::sort(all);
    return all;
}

void Store::setInt64(std::string_view key, std::int64_t value) {
    state_->set(key, value);
}

void Store::setDouble(std::string_view key, double value) {
    // SQLite stores a NaN as null, which would come back as empty text, fail the row's checksum
    // and make the whole file count as damaged.
    state_->set(key, std::isnan(value) ? 0.0 : value);
}

void Store::setString(std::string_view key, std::string_view value) {
    state_->set(key, std::string(value));
}

void Store::remove(std::string_view key) {
    if (state_->watcher) state_->watcher(key, Written::Removed);
    const std::string owned(key);
    // A key set and removed between two hand-overs is still marked, as an older value may be in
    // the file.
    if (state_->values.erase(owned)) state_->changes[owned] = std::monostate{};
}

void Store::clear() {
    for (const auto& key : keys()) remove(key);
}

void Store::flush() {
    state_->flushed = true;
}

bool Store::isWaiting() const {
    return !state_->waiting.empty();
}

void Store::afterSaved(std::function<void()> then) {
    if (!state_->saver && state_->waiting.empty()) return then();
    state_->flushed = true;
    state_->waiting.emplace_back(std::nullopt, std::move(then));
}

Store::OpenResult Store::open(const std::string& profileFolder, Syncing syncing) {
    auto saver = std::make_unique<StoreSaver>(profileFolder, syncing == Syncing::Synced);
    auto loaded = saver->start();
    state_->unreadableBecause = std::move(loaded.reason);
    // Until here only the reason has changed: a failed open leaves the earlier profile in use.
    if (loaded.result != OpenResult::Opened) return loaded.result;
    // Must come before the saver is replaced: the last changes belong to the old profile, and
    // would otherwise be saved into the new one.
    state_->handOver();
    state_->saver = std::move(saver);
    state_->values = std::move(loaded.values);
    state_->untold = loaded.trouble;
    ++state_->run;
    return OpenResult::Opened;
}

const std::string& Store::unreadableBecause() const {
    return state_->unreadableBecause;
}

std::optional<std::int64_t> Store::peekInt(const std::string& profileFolder, std::string_view key) {
    // Through the folder held, as the game that holds it writes it, whatever the length of its path.
    const files::HeldFolder folder(profileFolder);
    return store_file::readInt(StoreSaver::fileIn(folder.held() ? folder.name() : profileFolder + "/"), key);
}

void Store::endFrame() {
    const bool flushed = std::exchange(state_->flushed, false);
    // Unflushed changes go at the end of the 15th frame, counting the one that made the first of
    // them.
    if (!state_->changes.empty() && (flushed || ++state_->framesWaited >= kLongestWait)) {
        state_->handOver();
    }
    // A flush with nothing changed still sets what waits on this frame.
    if (flushed) state_->aimWaiting();
    state_->callSaved();
    state_->tellTroubles();
}

void Store::settle() {
    state_->handOver();
    if (state_->saver) state_->saver->settle();
    state_->callSaved();
}

void Store::abandon() {
    state_->handOver();
    if (state_->saver) state_->saver->abandon();
    state_->forget();
}

void Store::beforeClosing(std::function<void()> last) {
    state_->closing = std::move(last);
}

bool Store::close() {
    // Comes before the hand-over, so that what it writes is in the last batch.
    if (state_->closing) state_->closing();
    state_->handOver();
    const bool saved = !state_->saver || state_->saver->finish();
    state_->forget();
    return saved;
}

std::uint64_t Store::run() const {
    return state_->run;
}

// Stays through open(), but close() and abandon() drop it, after which it has to be set again.
void Store::onTrouble(std::function<void(StoreTrouble)> handler) {
    state_->troubleHandler = std::move(handler);
}

void Store::onWrite(std::function<void(std::string_view key, Written what)> watcher) {
    state_->watcher = std::move(watcher);
}

Store& store() {
    static Store instance;
    return instance;
}

}  // namespace engine
