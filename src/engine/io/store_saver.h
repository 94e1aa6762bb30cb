// Keeps a profile's save file up to date from a thread of its own, along with a second copy to fall back on.
//
// It holds a mirror of everything it was handed, so after any failure it can write the file anew.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/io/files.h"
#include "engine/io/store.h"
#include "engine/io/store_file.h"
#include "engine/io/store_value.h"

namespace engine {

class StoreSaver {
public:
    struct Loaded {
        Store::OpenResult result = Store::OpenResult::Opened;
        std::optional<StoreTrouble> trouble;
        StoreValues values;
        // Why a save is unreadable.
        std::string reason;
    };

    explicit StoreSaver(const std::string& profileFolder, bool synced = true);
    // The save file of a profile, given its folder's name with a slash at the end; the copy is beside it.
    static std::string fileIn(const std::string& profileFolder) { return profileFolder + "progress.db"; }
    static std::string copyIn(const std::string& profileFolder) { return profileFolder + "progress-copy.db"; }
    ~StoreSaver();

    // Locks the profile, reads it and, when that worked, starts saving.
    Loaded start();
    // The changes of whole frames, and the count of hand-overs they complete. What piles up while the disk is busy is
    // saved as one transaction.
    void submit(StoreValues changes, std::uint64_t handOver);
    // The count of hand-overs that are on the disk.
    std::uint64_t saved() const { return saved_; }
    bool isFailing() const { return failing_; }
    // The copy could not be refreshed when it was last due, though the file itself was saved.
    bool isCopyFailing() const { return copyFailing_; }
    // Once for each time the copy was set aside.
    bool takeCopySetAside() { return copySetAside_.exchange(false); }
    // Once for each time the file was set aside during play.
    bool takeFileSetAside() { return fileSetAside_.exchange(false); }
    // Waits for the last save; false when it failed.
    bool finish();
    // Waits until all that was handed over has been saved, or tried.
    void settle();
    // Settles, and then stops as a killed game does: without the last round of finish(), and tidying nothing.
    void abandon();

private:
    using Clock = std::chrono::steady_clock;

    Store::OpenResult lock();
    Loaded load();
    void run();
    bool save(const StoreValues& changes);
    bool rewrite(bool replaced);
    void refreshCopy(bool now);

    // Names the files in the folder held once it is locked, so that what its path comes to lead to in play is never
    // written: the game writes the folder that it locked, or none.
    void reach(const std::string& folder);

    const std::string path_;
    const bool synced_;
    files::HeldFolder folder_;
    std::string file_;
    std::string copy_;

    // The saving thread's own
    std::optional<store_file::Writer> writer_;
    StoreValues mirror_;
    bool fileIsOurs_ = false;     // It was read or written by this game.
    bool fileIsCurrent_ = false;  // It holds all that came before the changes at hand.
    bool damageTold_ = false;     // The player was told at the start of the damaged file in the way.
    // The mark of the game's last whole write, when it could not be held for want of descriptors or memory, say.
    std::optional<std::uint32_t> unheldMark_;
    bool copyIsCurrent_ = false;
    Clock::time_point nextCopy_;

    // Shared
    std::mutex mutex_;
    std::condition_variable wake_;
    StoreValues pending_;
    std::uint64_t pendingHandOver_ = 0;
    std::atomic<std::uint64_t> saved_ = 0;
    std::condition_variable caughtUp_;
    bool idle_ = true;
    bool finishing_ = false;
    bool abandoned_ = false;
    std::atomic<bool> failing_ = false;
    std::atomic<bool> copyFailing_ = false;
    std::atomic<bool> copySetAside_ = false;
    std::atomic<bool> fileSetAside_ = false;
    std::thread thread_;
};

}  // namespace engine
