#include "engine/io/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/format.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::string writable;
bool writesSynced = true;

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

void setWritablePath(std::string_view folder, bool synced) {
    writable = asFolder(folder);
    writesSynced = synced;
    makeFolders(writable);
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

std::optional<std::string> read(std::string_view name) {
    std::ifstream file(find(name), std::ios::binary | std::ios::ate);
    if (!file || file.tellg() < 0) return std::nullopt;
    std::string bytes(file.tellg(), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool write(const std::string& path, std::string_view bytes) {
    makeFolders(fs::path(path).parent_path());
    const auto draft = format("%s.%d.part", path, gettid());
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes) && (!mustSync(path) || ::fsync(file) == 0);
    if (::close(file) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    remove(draft);
    return false;
}

bool remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool makeFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

bool removeFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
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
    removeFolder(old);
    if (::rename(place.c_str(), old.c_str()) != 0 && errno != ENOENT) return false;
    if (::rename(from.c_str(), place.c_str()) != 0) {
        ::rename(old.c_str(), place.c_str());
        return false;
    }
    removeFolder(old);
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

}  // namespace engine::files
