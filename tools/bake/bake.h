// One run of the baker, and all that a step needs of it: the sources, the cache, the threads and the output folder.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "cache.h"
#include "source.h"

namespace bake {

struct Settings {
    Path assets;    // The sources.
    Path packages;  // The pinned npm packages: node_modules, or an unpacked copy of them.
    Path output;
    Path cache;
    Path ledger;  // Remembers what the output folder holds.
    unsigned jobs = 1;
    // Fonts of system packages are named by their full paths instead of being copied beside the game.
    bool systemFonts = false;
};

class Bake {
public:
    using Maker = std::function<std::string()>;

    explicit Bake(Settings settings);

    const Settings& settings() const { return settings_; }
    const Cache& cache() const { return cache_; }

    // Every source file whose name ends in `suffix`, sorted.
    std::vector<Path> sources(std::string_view suffix) const;

    // Runs work(0) to work(count - 1) on the baker's threads and passes on the first error. It may be nested.
    void parallel(size_t count, const std::function<void(size_t)>& work) const;

    // Puts a file into the output folder. `key` covers everything that its bytes depend on, and `make` runs only when
    // neither the folder nor the cache has them. Safe on any thread.
    void output(const std::string& name, const Key& key, const Maker& make);
    // The same for bytes that cost nothing to make.
    void output(const std::string& name, const std::string& bytes);

    // Removes the files of earlier runs that no step asked for, and returns how many were written.
    int finish();

private:
    void install(const std::string& name, const Key& key, const Maker& make);

    Settings settings_;
    Cache cache_;
    std::vector<Path> sources_;
    mutable std::atomic<int> idleThreads_;
    std::mutex mutex_;
    std::map<std::string, std::string> before_, now_;  // File name to key.
    int written_ = 0;
};

}  // namespace bake
