/*
 * Skips work whose result is already in the output folder, by comparing each file's key with the
 * ledger of the previous run. The constructor loads the ledger, the output calls pass through
 * install, which records the new keys, and finish must come last, since it deletes every earlier
 * file that no call named.
 */
#include "bake.h"

#include <algorithm>
#include <fstream>
#include <thread>

namespace bake {

namespace fs = std::filesystem;

// The calling thread works too, so one job fewer than the setting is left to claim.
Bake::Bake(Settings settings)
    : settings_(std::move(settings)), cache_(settings_.cache), idleThreads_(static_cast<int>(settings_.jobs) - 1) {
    for (const auto& entry : fs::recursive_directory_iterator(settings_.assets)) {
        if (entry.is_regular_file()) sources_.push_back(entry.path());
    }
    std::ranges::sort(sources_);
    std::ifstream ledger(settings_.ledger);
    // A later line for the same name replaces an earlier one, so an appended "unfinished" entry
    // overrides the old key.
    for (std::string key, name; ledger >> key >> std::ws && std::getline(ledger, name);) before_[name] = key;
}

std::vector<Path> Bake::sources(std::string_view suffix) const {
    std::vector<Path> found;
    std::ranges::copy_if(sources_, std::back_inserter(found),
                         [&](const Path& path) { return path.native().ends_with(suffix); });
    return found;
}

void Bake::parallel(size_t count, const std::function<void(size_t)>& work) const {
    std::atomic<size_t> next = 0;
    std::vector<std::exception_ptr> errors(count);
    const auto runNext = [&] {
        const size_t index = next++;
        if (index >= count) return;
        try {
            work(index);
        } catch (...) {
            errors[index] = std::current_exception();
            // Stops handing out indexes; work already running still completes.
            next = count;
        }
    };
    const auto claimThread = [&] {
        int idle = idleThreads_;
        return idle > 0 && idleThreads_.compare_exchange_strong(idle, idle - 1);
    };

    // Threads are claimed as they fall idle, so the last long job of an outer loop gets them all.
    std::vector<std::jthread> threads;
    while (next < count) {
        // Starts at next + 1 because the caller takes one index itself: with 5 left, at most 4
        // threads are claimed.
        for (size_t waiting = next + 1; waiting < count && claimThread(); ++waiting) {
            threads.emplace_back([&] {
                while (next < count) runNext();
                ++idleThreads_;
            });
        }
        runNext();
    }
    // While the caller waits in clear(), which joins the threads, nested loops may use its slot.
    // The count can then dip to -1, which claimThread treats as none idle.
    ++idleThreads_;
    threads.clear();
    --idleThreads_;
    for (const auto& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

void Bake::output(const std::string& name, const Key& key, const Maker& make) {
    install(name, key, [&] { return cache_.get(key, make); });
}

void Bake::output(const std::string& name, const std::string& bytes) {
    install(name, Key(bytes), [&] { return bytes; });
}

void Bake::install(const std::string& name, const Key& key, const Maker& make) {
    const Path path = settings_.output / name;
    {
        const std::lock_guard lock(mutex_);
        if (!now_.emplace(name, key.text()).second) throw Error(name + " is made twice");
        const auto known = before_.find(name);
        if (known != before_.end() && known->second == key.text() && fs::exists(path)) return;
        // Noted before the write, so that a run that stops halfway never leaves a file under its old key.
        fs::create_directories(settings_.ledger.parent_path());
        std::ofstream(settings_.ledger, std::ios::app) << "unfinished " << name << '\n';
        ++written_;
    }
    // Runs outside the lock, so slow makers do not hold each other up.
    writeFile(path, make());
}

int Bake::finish() {
    for (const auto& [name, key] : before_) {
        if (!now_.contains(name)) fs::remove(settings_.output / name);
    }
    std::string ledger;
    for (const auto& [name, key] : now_) ledger += key + ' ' + name + '\n';
    // Equal keys are not enough: remaking a deleted file leaves "unfinished" lines that must be
    // replaced.
    if (now_ != before_ || written_ > 0) writeFile(settings_.ledger, ledger);
    return written_;
}

}  // namespace bake
