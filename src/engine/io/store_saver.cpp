#include "engine/io/store_saver.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/sqlite.h"
#include "engine/io/store_file.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using store_file::State;
using OpenResult = Store::OpenResult;

constexpr auto kRetryAfter = 1s;
constexpr auto kCopyEvery = 30s;

}  // namespace

StoreSaver::StoreSaver(const std::string& profileFolder, bool synced) : path_(profileFolder), synced_(synced) {
    reach(path_ + "/");
}

StoreSaver::~StoreSaver() {
    finish();
    writer_.reset();
}

void StoreSaver::reach(const std::string& folder) {
    file_ = fileIn(folder);
    copy_ = copyIn(folder);
    writer_.emplace(file_, synced_);
}

StoreSaver::Loaded StoreSaver::start() {
    // A folder that cannot be made is no reason not to play: it shows as a failure to save. A loop of links never
    // leads to one, nor does a path too long for the system.
    if (const auto locked = lock(); locked != OpenResult::Opened && locked != OpenResult::Unreadable) return {locked};
    auto loaded = load();
    if (loaded.result != OpenResult::Opened) return loaded;
    mirror_ = loaded.values;
    if (fileIsCurrent_) writer_->hold();
    thread_ = std::thread(&StoreSaver::run, this);
    return loaded;
}

void StoreSaver::submit(StoreValues changes, std::uint64_t handOver) {
    const std::lock_guard guard(mutex_);
    // Of two changes to one key, the newer is kept. A frame's few changes go into those still waiting, which pile up
    // while a save is slow or failing, so that handing them over costs what the frame changed and not what waits.
    if (pending_.empty()) {
        pending_ = std::move(changes);
    } else {
        while (!changes.empty()) {
            auto placed = pending_.insert(changes.extract(changes.begin()));
            if (!placed.inserted) placed.position->second = std::move(placed.node.mapped());
        }
    }
    pendingHandOver_ = handOver;
    wake_.notify_one();
}

bool StoreSaver::finish() {
    if (thread_.joinable()) {
        {
            const std::lock_guard guard(mutex_);
            finishing_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    return !failing_;
}

void StoreSaver::settle() {
    std::unique_lock guard(mutex_);
    if (thread_.joinable()) caughtUp_.wait(guard, [this] { return idle_ && pending_.empty(); });
}

void StoreSaver::abandon() {
    if (thread_.joinable()) {
        settle();
        {
            const std::lock_guard guard(mutex_);
            abandoned_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    writer_->drop();
    folder_ = {};
}

// The lock is on the folder itself: that needs no write access, and ends with the process however it ends. Once taken
// it is kept, and every file is reached through the folder held: a link on the profile's path swapped in play, or the
// folder moved, never leads a save into another profile, which another game may own. Only a folder that could not be
// had at the start, or one removed since, is looked for at the path again in play, and one found there that holds a
// save is another profile, which this game never read: it is left alone, and saving fails.
OpenResult StoreSaver::lock() {
    struct stat held {};
    if (folder_.held() && ::fstat(folder_.descriptor(), &held) == 0 && held.st_nlink > 0) return OpenResult::Opened;
    if (files::isTooLongForTheSystem(path_)) return OpenResult::TooLong;
    files::makeFolders(path_);
    files::HeldFolder folder(path_);
    if (!folder.held()) {
        if (errno == ELOOP) return OpenResult::Loop;
        return errno == ENAMETOOLONG ? OpenResult::TooLong : OpenResult::Unreadable;
    }
    if (::flock(folder.descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return OpenResult::InUse;
    struct stat save {};
    const bool holdsSave =
        ::lstat(fileIn(folder.name()).c_str(), &save) == 0 || ::lstat(copyIn(folder.name()).c_str(), &save) == 0;
    if (thread_.joinable() && holdsSave) return OpenResult::Unreadable;
    writer_.reset();
    folder_ = std::move(folder);
    reach(folder_.name());
    return OpenResult::Opened;
}

StoreSaver::Loaded StoreSaver::load() {
    auto file = store_file::read(file_);
    if (file.state == State::Unreadable) return {.result = OpenResult::Unreadable, .reason = file.reason};
    if (file.state == State::Good) {
        fileIsOurs_ = fileIsCurrent_ = true;
        return {.values = std::move(file.values)};
    }
    damageTold_ = file.state == State::Damaged;
    auto copy = store_file::read(copy_);
    if (copy.state == State::Unreadable) return {.result = OpenResult::Unreadable, .reason = copy.reason};
    if (copy.state == State::Good) return {.trouble = StoreTrouble::RestoredFromCopy, .values = std::move(copy.values)};
    if (copy.state == State::Damaged && !store_file::setAside(copy_)) {
        return {.result = OpenResult::Unreadable, .reason = "the damaged copy cannot be set aside"};
    }
    if (file.state == State::Missing && copy.state == State::Missing) return {};
    return {.trouble = StoreTrouble::StartedAfresh};
}

void StoreSaver::run() {
    for (bool last = false; !last;) {
        std::unique_lock guard(mutex_);
        if (abandoned_) return;
        const auto changes = std::exchange(pending_, {});
        const std::uint64_t handOver = pendingHandOver_;
        last = finishing_;
        idle_ = false;
        guard.unlock();

        failing_ = !save(changes);
        if (!failing_) {
            saved_ = handOver;
            refreshCopy(last);
        }

        guard.lock();
        idle_ = true;
        caughtUp_.notify_all();
        wake_.wait_for(guard, kRetryAfter,
                       [this] { return finishing_ || abandoned_ || (!pending_.empty() && !failing_); });
    }
}

bool StoreSaver::save(const StoreValues& changes) {
    for (const auto& [key, value] : changes) {
        if (std::holds_alternative<std::monostate>(value)) {
            mirror_.erase(key);
        } else {
            mirror_[key] = value;
        }
        copyIsCurrent_ = false;
    }
    if (fileIsCurrent_ && changes.empty()) return true;
    bool replaced = false;
    if (fileIsCurrent_ && lock() == OpenResult::Opened) {
        const auto result = writer_->write(changes);
        if (result == store_file::Writer::Result::Committed) return true;
        replaced = result == store_file::Writer::Result::NotHeld;
    }
    return fileIsCurrent_ = rewrite(replaced);
}

// A file at the path that this game did not write last is kept as a damaged one is, and so is a damaged one.
bool StoreSaver::rewrite(bool replaced) {
    writer_->close();
    if (lock() != OpenResult::Opened) return false;
    const auto state = store_file::read(file_).state;
    if (state == State::Unreadable) return false;
    // The game's own whole write that it could not hold is its own still while it bears the mark that it left.
    if (state == State::Good && unheldMark_ && !replaced) {
        try {
            replaced = store_file::markOf(file_) != unheldMark_;
        } catch (const SqlError&) {
            return false;
        }
    }
    const bool mustKeep = state == State::Damaged || (state == State::Good && (replaced || !fileIsOurs_));
    if (mustKeep) {
        if (!store_file::setAside(file_)) return false;
        if (!std::exchange(damageTold_, false)) fileSetAside_ = true;
    }
    const auto mark = store_file::writeWhole(file_, mirror_, synced_);
    if (!mark) return false;
    damageTold_ = false;
    // A file that another program puts in its place, or is still writing there, before it is held is not taken for the
    // game's own: the next save keeps it aside.
    const auto held = writer_->hold(mark);
    fileIsOurs_ = held != store_file::Writer::Hold::NotOurs;
    unheldMark_ = held == store_file::Writer::Hold::Failed ? mark : std::nullopt;
    return true;
}

void StoreSaver::refreshCopy(bool now) {
    if (copyIsCurrent_ || (!now && (mirror_.empty() || Clock::now() < nextCopy_))) return;
    copyIsCurrent_ = store_file::writeWhole(copy_, mirror_, synced_).has_value();
    // What stands in the copy's way, a folder say, is set aside as a damaged copy is at the start.
    if (!copyIsCurrent_ && store_file::read(copy_).state == State::Damaged && store_file::setAside(copy_)) {
        copyIsCurrent_ = store_file::writeWhole(copy_, mirror_, synced_).has_value();
        copySetAside_ = true;
    }
    copyFailing_ = !copyIsCurrent_;
    if (!copyIsCurrent_) logWarning("cannot write %s", copy_);
    nextCopy_ = Clock::now() + kCopyEvery;
}

}  // namespace engine
