// Unpacking of downloaded archives.
#pragma once

#include <string>

namespace engine {

struct UnzipResult {
    std::string error;  // Empty on success.

    explicit operator bool() const { return error.empty(); }
};

// Unpacks the archive at the path `archive` into `folder`, from any thread. An archive that is damaged or has a name
// that leads out of the folder is refused before anything is written, and no file is ever left half written.
UnzipResult unzip(const std::string& archive, const std::string& folder);

// The names and checksums of its files, which tell one edition of an archive from another. Empty when it is unreadable.
std::string archiveEdition(const std::string& archive);
// Whether one of its files is missing from the folder or differs there. An unreadable archive proves nothing: false.
bool differsFromArchive(const std::string& archive, const std::string& folder);

}  // namespace engine
