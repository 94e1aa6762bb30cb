#include "engine/io/zip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/format.h"
#include "engine/io/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr std::size_t kChunk = 64 << 10;

struct Entry {
    zip_uint64_t index;
    std::string name;
    zip_uint64_t size;
};

// The errno that a failure of libzip stands for: ENOMEM where it had no memory, the system's reason where a file could
// not be opened or read, and EILSEQ where what it read is no archive, or not a whole one.
int reasonOf(const zip_error_t* error) {
    if (zip_error_code_zip(error) == ZIP_ER_MEMORY) return ENOMEM;
    return zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : EILSEQ;
}

bool isShortage(const zip_error_t* error) {
    return files::isShortage(reasonOf(error));
}

// Nothing, with errno telling why as `reasonOf` has it, when it cannot be opened.
Archive open(const std::string& archive) {
    zip_error_t error;
    zip_error_init(&error);
    zip_t* opened = nullptr;
    if (zip_source_t* source = zip_source_file_create(archive.c_str(), 0, -1, &error)) {
        opened = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!opened) zip_source_free(source);
    }
    const int reason = reasonOf(&error);
    zip_error_fini(&error);
    errno = opened ? 0 : reason;
    return {opened, zip_discard};
}

bool staysInside(const fs::path& name) {
    return !name.empty() && name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

// A name that a line of an edition can hold, and that the folder can hold as a file.
bool isPlain(std::string_view name) {
    return std::ranges::none_of(name, [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

// Links and devices are refused: only files are unpacked.
bool isFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    const mode_t type = (attributes >> 16) & S_IFMT;
    return system != ZIP_OPSYS_UNIX || type == 0 || type == S_IFREG || type == S_IFDIR;
}

// Every file's name and size, from the archive's directory, before anything is read.
UnzipResult listFiles(zip_t* archive, const UnzipRules& rules, std::vector<Entry>& files) {
    zip_uint64_t total = 0;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive, index, 0, &entry) != 0) return {"the archive is damaged"};
        const std::string name = entry.name;
        if (!staysInside(name)) return {format("%s leads out of the folder", name)};
        if (!isPlain(name)) return {"a name holds control characters"};
        if (!isFileOrFolder(archive, index)) return {format("%s is not a file", name)};
        if (name.ends_with('/')) continue;
        if (!rules.admits(name)) return {format("%s is not a kind of file that the archive may hold", name)};
        if (entry.size > rules.largestContents - total) return {"the archive unpacks to too much"};
        total += entry.size;
        files.push_back({entry.index, name, entry.size});
    }
    return {};
}

bool writeAll(int file, const char* bytes, std::size_t size) {
    while (size > 0) {
        const auto written = ::write(file, bytes, size);
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes += written, size -= written;
    }
    return true;
}

// For the error of the write that failed; a file larger than this process may write counts as no room too.
UnzipResult cannotWrite(const std::string& path, int error) {
    if (error == ENOSPC || error == EDQUOT || error == EFBIG) {
        return {.error = format("no room on the disk for %s", path), .diskFull = true};
    }
    return {.error = format("cannot write %s: %s", path, std::strerror(error)),
            .unreadableNow = files::isShortage(error)};
}

UnzipResult cannotReadNow(const std::string& what, int error) {
    return {.error = format("cannot read %s now: %s", what, std::strerror(error)), .unreadableNow = true};
}

// No more than the directory promised, and the checksum is compared as the read reaches the end.
UnzipResult stream(zip_t* archive, const Entry& entry, const std::string& path) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(zip_fopen_index(archive, entry.index, 0),
                                                                    zip_fclose);
    if (!source) {
        if (isShortage(zip_get_error(archive))) return cannotReadNow(entry.name, reasonOf(zip_get_error(archive)));
        return {format("%s is damaged", entry.name)};
    }
    files::makeFolders(fs::path(path).parent_path());
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0) return cannotWrite(path, errno);
    std::vector<char> chunk(kChunk);
    zip_uint64_t total = 0;
    bool written = true;
    bool longer = false;
    zip_int64_t read = 0;
    while (written && !longer && (read = zip_fread(source.get(), chunk.data(), chunk.size())) > 0) {
        total += read;
        longer = total > entry.size;
        written = longer || writeAll(file, chunk.data(), read);
    }
    written = written && (!files::mustSync(path) || ::fsync(file) == 0);
    int failure = written ? 0 : errno;
    if (::close(file) != 0 && written) {
        written = false;
        failure = errno;
    }
    // A write that failed stopped the reading short: the archive is not to blame for that.
    if (!written) return cannotWrite(path, failure);
    if (read < 0 && isShortage(zip_file_get_error(source.get()))) {
        return cannotReadNow(entry.name, reasonOf(zip_file_get_error(source.get())));
    }
    if (read < 0 || total != entry.size) return {format("%s is damaged", entry.name)};
    return {};
}

std::mutex& unpacking() {
    static std::mutex one;
    return one;
}

// Nothing, with errno telling why, when it cannot be read.
std::optional<std::uint32_t> checksumOf(const std::string& path) {
    // Only the files that unpacking makes are the pack's: a link or a pipe in the place of one is not.
    const int file = files::openFile(path, false);
    if (file < 0) return std::nullopt;
    std::vector<unsigned char> chunk(kChunk);
    uLong sum = crc32(0, nullptr, 0);
    ssize_t read = 0;
    while ((read = ::read(file, chunk.data(), chunk.size())) > 0 || (read < 0 && errno == EINTR)) {
        if (read > 0) sum = crc32(sum, chunk.data(), read);
    }
    const int reason = errno;
    ::close(file);
    errno = reason;
    if (read < 0) return std::nullopt;
    return static_cast<std::uint32_t>(sum);
}

}  // namespace

UnzipResult unzip(const std::string& archive, const std::string& folder, const UnzipRules& rules) {
    const auto opened = open(archive);
    if (!opened && files::isShortage(errno)) return cannotReadNow(archive, errno);
    if (!opened) return {format("%s is not a readable archive", archive)};
    std::vector<Entry> entries;
    if (auto result = listFiles(opened.get(), rules, entries); !result) return result;

    const std::lock_guard one(unpacking());
    std::string draft = folder;
    while (draft.ends_with('/')) draft.pop_back();
    draft += ".part";
    files::remove(draft);
    if (!files::makeFolders(draft)) return {format("cannot write %s", draft)};
    for (const Entry& entry : entries) {
        if (auto result = stream(opened.get(), entry, (fs::path(draft) / entry.name).string()); !result) {
            files::remove(draft);
            return result;
        }
    }
    if (const std::string fault = rules.inspect ? rules.inspect(draft + "/") : ""; !fault.empty()) {
        files::remove(draft);
        return {fault};
    }
    files::syncFolder(draft);
    if (files::replaceFolder(draft, folder)) return {};
    files::remove(draft);
    return {format("cannot write %s", folder)};
}

std::string archiveEdition(const std::string& archive) {
    const auto opened = open(archive);
    const int reason = errno;
    std::string edition;
    zip_stat_t entry;
    for (zip_uint64_t index = 0; opened && zip_stat_index(opened.get(), index, 0, &entry) == 0; ++index) {
        edition += format("%08x %s\n", entry.crc, entry.name);
    }
    errno = reason;
    return edition;
}

Holds holdsEdition(const std::string& folder, const std::string& edition) {
    std::istringstream lines(edition);
    for (std::string line; std::getline(lines, line);) {
        const auto gap = line.find(' ');
        if (gap == std::string::npos) return Holds::No;
        const std::string name = line.substr(gap + 1);
        if (name.ends_with('/')) continue;
        const auto sum = checksumOf((fs::path(folder) / name).string());
        if (!sum && files::isShortage(errno)) return Holds::UnreadableNow;
        if (!sum || format("%08x", *sum) != line.substr(0, gap)) return Holds::No;
    }
    return Holds::Yes;
}

}  // namespace engine
