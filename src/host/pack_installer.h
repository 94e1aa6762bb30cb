// Installs restaurant packs from the archives beside the game into the writable path, one after another.
#pragma once

#include <deque>
#include <future>
#include <string>
#include <vector>

#include "engine/io/zip.h"
#include "host/services.h"

namespace host {

class PackInstaller {
public:
    explicit PackInstaller(Client& client) : client_(client) {}
    PackInstaller(const PackInstaller&) = delete;
    ~PackInstaller();

    // Adds the archives to the running installation, or starts one.
    void install(const std::vector<std::string>& archives);
    void cancel();
    bool isRunning() const { return !waiting_.empty(); }

private:
    void tick();
    void finishArchive();
    void finish(bool complete);

    Client& client_;
    std::deque<std::string> waiting_;  // The first is the one in hand.
    std::future<engine::UnzipResult> unpacking_;
    bool anyFailed_ = false;
    bool diskFull_ = false;
    int finished_ = 0;
    int ticks_ = 0;
};

}  // namespace host
