// Finding, reading and writing files. A `name` is looked for in the search paths unless it is absolute; a `path` is
// used as it stands. Folder paths that come from here end in a slash, so a file name can follow directly.
//
// What is read is bounded in size before it is allocated, and what is removed, replaced or set aside is the entry at
// the path itself: a link there goes as a link, and nothing that the game deletes follows one to what it leads to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

// The baked assets: ../share/skillet-street/ from the running program, in a build folder and when installed alike.
const std::string& resourceRoot();

// Searched in order. At first there is only the resource root.
const std::vector<std::string>& searchPaths();
void setSearchPaths(const std::vector<std::string>& folders);
void addSearchPath(std::string_view folder);

// The player's profile: the store, downloaded packs and pictures. It is not searched. Setting it creates the folder
// and holds it: the path is the held folder's name, which leads to that folder whatever becomes of the path it was set
// by, a link on it swapped or the folder moved. Files written into a profile that is thrown away after use need not be
// synced, like its store.
const std::string& writablePath();
// The path of the folder that the profile's path led to as it was set, with its links followed: for the player to
// read, and for the store, which holds the folder by itself.
const std::string& shownWritablePath();
void setWritablePath(std::string_view folder, bool synced = true);

// The full path of the first match, empty when there is none.
std::string find(std::string_view name);
bool exists(std::string_view name);
// Far more than any file that the game ships or that a pack may hold (64 MB all told).
inline constexpr std::size_t kLargestRead = std::size_t{64} << 20;
// Only a file of at most `largest` bytes is read; anything else reads as nothing. When nothing is read, errno tells
// why: ENOENT where no file is found, EINVAL where what stands there is not a file, EFBIG where it is larger, and the
// system's reason, ENOMEM too, where it cannot be opened or read.
std::optional<std::string> read(std::string_view name, std::size_t largest = kLargestRead);
// Up to `count` bytes from the start of the file at the path; nothing when it is not a file or cannot be read, with
// errno telling why as `read` has it, and 0 when the bytes are read.
std::string readStart(const std::string& path, std::size_t count);
// The file at the path, opened to read, or -1 when what stands there is not a file (errno EINVAL) or it cannot be
// opened (errno the system's reason). The opening does not wait, so that a pipe in a file's place cannot hold the game;
// a link is not followed unless `followsLinks`.
int openFile(const std::string& path, bool followsLinks = true);
// Whether a failure to open or read says nothing of what the file holds: the system is short of descriptors, memory
// or locks, or the call was interrupted or would have waited. The same file may well be read a moment later.
bool isShortage(int error);

// Replaces the file whole or not at all, creating the folders above it. It is on the disk when this returns true,
// unless it lies in an unsynced writable path.
bool write(const std::string& path, std::string_view bytes);
// Removes what stands at the path: a file, a link (never what it leads to), or a folder with everything in it, down to
// a depth far beyond any that the game makes. True when nothing is left there.
bool remove(const std::string& path);
// Moves what stands at the path, whatever it is, beside it as `PATH.damaged-N`, a name that nothing holds yet. Returns
// that name, or nothing when nothing stands there or it cannot be moved.
std::optional<std::string> setAside(const std::string& path);
bool makeFolders(const std::string& path);
// Whether the folder's path, made absolute and with the slash that a file's name follows, is longer than the system
// takes: such a folder can be neither made nor held, and nothing in it reached.
bool isTooLongForTheSystem(const std::string& folder);
// Whether what is written there must reach the disk before it counts: all but the files of an unsynced writable path.
bool mustSync(std::string_view path);
// A rename survives a power cut only once the folder that holds it is synced. It is not, where nothing must be.
void syncFolder(const std::string& folder);
// Puts the folder `draft` in the place of `folder`, whose old contents go. It is left as it was when that fails.
bool replaceFolder(const std::string& draft, const std::string& folder);
// The names of the files directly in a folder, sorted.
std::vector<std::string> list(const std::string& folder);

// The names that reach an open folder through its descriptor begin so.
inline constexpr std::string_view kHeldFolderNames = "/proc/self/fd/";

// A folder held open, and a short name that reaches it whatever becomes of its path: a link on the way swapped for
// another, the folder moved or renamed, or a path longer than SQLite takes for a file's name.
class HeldFolder {
public:
    HeldFolder() = default;
    // Follows links. Not held when it cannot be opened, with errno telling why.
    explicit HeldFolder(const std::string& path);
    HeldFolder(HeldFolder&& other) noexcept;
    HeldFolder& operator=(HeldFolder&& other) noexcept;
    ~HeldFolder();

    bool held() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    // Ends in a slash. Where the system names no open folder, it is the path that the folder was opened at.
    const std::string& name() const { return name_; }

private:
    int descriptor_ = -1;
    std::string name_;
};

}  // namespace engine::files
