#include "engine/io/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <new>
#include <utility>

#include "engine/core/format.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::string writable;
std::string shownWritable;
bool writesSynced = true;

HeldFolder& writableFolder() {
    static HeldFolder folder;
    return folder;
}

std::vector<std::string>& searched() {
    static std::vector<std::string> folders{resourceRoot()};
    return folders;
}

std::string asFolder(const fs::path& path) {
    std::error_code ignored;
    return (fs::absolute(path, ignored) / "").string();
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

std::string withoutSlash(std::string path) {
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path;
}

// Packs nest their folders a few levels deep; a tree far deeper is not the game's, and is left where it ends.
constexpr int kDeepestRemoval = 64;

std::vector<std::string> entriesOf(int folder) {
    std::vector<std::string> names;
    // The listing has a descriptor of its own, so that closing it leaves `folder` open.
    DIR* listing = ::fdopendir(::dup(folder));
    if (!listing) return names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(listing);
    return names;
}

// The entry `name` of the open folder `parent`. A folder is opened without following a link, and everything in it is
// removed through its descriptor, so that no link on the way leads the removal elsewhere.
bool removeEntry(int parent, const std::string& name, int depth) {
    if (::unlinkat(parent, name.c_str(), 0) == 0 || errno == ENOENT) return true;
    if ((errno != EISDIR && errno != EPERM) || depth == kDeepestRemoval) return false;
    const int folder = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return false;
    for (const std::string& entry : entriesOf(folder)) removeEntry(folder, entry, depth + 1);
    ::close(folder);
    return ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT;
}

bool standsAt(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// At most `size` bytes, which is what the file held when it was opened. Nothing, with errno telling why, when the
// reading fails or there is no memory to hold them.
std::optional<std::string> readAll(int file, std::size_t size) {
    std::string bytes;
    try {
        bytes.resize(size);
    } catch (const std::bad_alloc&) {
        errno = ENOMEM;
        return std::nullopt;
    }
    std::size_t got = 0;
    while (got < size) {
        const auto count = ::read(file, bytes.data() + got, size - got);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) break;
        got += count;
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace

const std::string& resourceRoot() {
    static const std::string root = [] {
        std::error_code ignored;
        return asFolder(fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() /
                        "share/skillet-street");
    }();
    return root;
}

const std::vector<std::string>& searchPaths() {
    return searched();
}

void setSearchPaths(const std::vector<std::string>& folders) {
    const auto wanted = folders;  // `folders` may be the very list that is cleared.
    searched().clear();
    for (const auto& folder : wanted) addSearchPath(folder);
}

void addSearchPath(std::string_view folder) {
    const auto path = asFolder(fs::path(resourceRoot()) / folder);
    if (std::ranges::find(searched(), path) == searched().end()) searched().push_back(path);
}

const std::string& writablePath() {
    return writable;
}

const std::string& shownWritablePath() {
    return shownWritable;
}

void setWritablePath(std::string_view folder, bool synced) {
    shownWritable = asFolder(folder);
    writesSynced = synced;
    makeFolders(shownWritable);
    // The folder that the path leads to now: a link on it swapped later, or the folder moved and another put in its
    // place, leads none of the profile's files elsewhere.
    std::error_code error;
    const fs::path real = fs::canonical(shownWritable, error);
    if (!error) shownWritable = asFolder(real);
    writableFolder() = HeldFolder(shownWritable);
    writable = writableFolder().held() ? writableFolder().name() : shownWritable;
}

std::string find(std::string_view name) {
    if (name.starts_with('/')) return isFile(std::string(name)) ? std::string(name) : "";
    for (auto path : searched()) {
        if (isFile(path += name)) return path;
    }
    return "";
}

bool exists(std::string_view name) {
    return !find(name).empty();
}

std::optional<std::string> read(std::string_view name, std::size_t largest) {
    std::string path;
    try {
        path = find(name);
    } catch (const std::bad_alloc&) {
        // Out of memory even for the path: nothing is read, and the file is no worse for it.
        errno = ENOMEM;
        return std::nullopt;
    }
    if (path.empty()) {
        errno = ENOENT;
        return std::nullopt;
    }
    // A pipe may be put in the file's place between the look and the opening.
    const int file = openFile(path);
    if (file < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> bytes;
    if (::fstat(file, &status) != 0) {
        // errno is the system's reason.
    } else if (static_cast<std::uint64_t>(status.st_size) > largest) {
        errno = EFBIG;
    } else {
        bytes = readAll(file, status.st_size);
    }
    const int reason = errno;
    ::close(file);
    errno = reason;
    return bytes;
}

std::string readStart(const std::string& path, std::size_t count) {
    const int file = openFile(path);
    if (file < 0) return {};
    const auto bytes = readAll(file, count);
    const int reason = bytes ? 0 : errno;
    ::close(file);
    errno = reason;
    return bytes.value_or("");
}

int openFile(const std::string& path, bool followsLinks) {
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followsLinks ? 0 : O_NOFOLLOW));
    if (file < 0) return -1;
    struct stat status {};
    const bool known = ::fstat(file, &status) == 0;
    if (known && S_ISREG(status.st_mode)) return file;
    const int reason = known ? EINVAL : errno;
    ::close(file);
    errno = reason;
    return -1;
}

bool isShortage(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM || error == ENOBUFS || error == ENOLCK ||
           error == EAGAIN || error == EINTR;
}

bool write(const std::string& path, std::string_view bytes) {
    makeFolders(fs::path(path).parent_path());
    const auto draft = format("%s.%d.part", path, gettid());
    // Made anew, so that a link left under the draft's name leads the bytes nowhere.
    remove(draft);
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes) && (!mustSync(path) || ::fsync(file) == 0);
    if (::close(file) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    remove(draft);
    return false;
}

bool remove(const std::string& path) {
    const fs::path entry = withoutSlash(path);
    const std::string parent = entry.has_parent_path() ? entry.parent_path().string() : ".";
    const int folder = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return errno == ENOENT;
    const bool removed = removeEntry(folder, entry.filename(), 0);
    ::close(folder);
    return removed;
}

std::optional<std::string> setAside(const std::string& path) {
    const std::string entry = withoutSlash(path);
    if (!standsAt(entry)) return std::nullopt;
    std::string aside;
    for (int number = 1; aside.empty() || standsAt(aside); ++number) aside = format("%s.damaged-%d", entry, number);
    if (::rename(entry.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
}

bool makeFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

bool isTooLongForTheSystem(const std::string& folder) {
    // The system's bound counts the zero that ends a path.
    return asFolder(folder).size() + 1 > PATH_MAX;
}

bool mustSync(std::string_view path) {
    return writesSynced || writable.empty() || !path.starts_with(writable);
}

void syncFolder(const std::string& folder) {
    if (!mustSync(asFolder(folder))) return;
    const int opened = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) return;
    ::fsync(opened);
    ::close(opened);
}

bool replaceFolder(const std::string& draft, const std::string& folder) {
    const std::string from = withoutSlash(draft);
    const std::string place = withoutSlash(folder);
    const std::string old = place + ".old";
    remove(old);
    if (::rename(place.c_str(), old.c_str()) != 0 && errno != ENOENT) return false;
    if (::rename(from.c_str(), place.c_str()) != 0) {
        ::rename(old.c_str(), place.c_str());
        return false;
    }
    remove(old);
    syncFolder(fs::path(place).parent_path().string());
    return true;
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored)) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

HeldFolder::HeldFolder(const std::string& path)
    : descriptor_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0) return;
    name_ = std::string(kHeldFolderNames) + std::to_string(descriptor_) + "/";
    struct stat held {};
    struct stat reached {};
    if (::fstat(descriptor_, &held) != 0 || ::stat(name_.c_str(), &reached) != 0 || held.st_dev != reached.st_dev ||
        held.st_ino != reached.st_ino) {
        name_ = asFolder(path);
    }
}

HeldFolder::HeldFolder(HeldFolder&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), name_(std::move(other.name_)) {}

HeldFolder& HeldFolder::operator=(HeldFolder&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        name_ = std::move(other.name_);
    }
    return *this;
}

HeldFolder::~HeldFolder() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace engine::files
