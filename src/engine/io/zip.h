// Unpacking of downloaded archives.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct UnzipResult {
    std::string error;  // Empty on success.
    // The disk, or the space the user may take of it, is full: the archive itself may be sound.
    bool diskFull = false;
    // The system was too short of descriptors or memory to read the archive or write its files: the archive may be
    // sound, and unpack a moment later.
    bool unreadableNow = false;

    explicit operator bool() const { return error.empty(); }
};

// What an archive may hold.
struct UnzipRules {
    std::function<bool(std::string_view name)> admits;
    std::uint64_t largestContents = 0;  // In bytes, all files together.
    // What is wrong with the unpacked files, asked of the new folder before it takes the place of the old; empty when
    // nothing is. Optional.
    std::function<std::string(const std::string& folder)> inspect;
};

// Unpacks the archive at the path `archive` into a new folder that takes the place of `folder`, from any thread. An
// archive that is damaged, that has a name which leads out of the folder or which the rules do not admit, or that
// unpacks to more than they allow, is refused before anything is written; one whose files fail the inspection, before
// they take the place of anything. Entries are streamed to the disk, and what stood at `folder` stays as it was until
// the whole archive is there; one unpacking runs at a time.
UnzipResult unzip(const std::string& archive, const std::string& folder, const UnzipRules& rules);

// The names and checksums of its files, which tell one edition of an archive from another. Empty when it is unreadable,
// with errno telling why: `files::isShortage` tells an archive that cannot be read now from one that is not there or
// is no archive.
std::string archiveEdition(const std::string& archive);

enum class Holds {
    Yes,
    No,
    // One of its files could not be read for want of descriptors or memory, which says nothing of what it holds.
    UnreadableNow,
};
// Whether the folder holds every file of an edition, each with its checksum. It reads the folder, not the archive.
Holds holdsEdition(const std::string& folder, const std::string& edition);

}  // namespace engine
