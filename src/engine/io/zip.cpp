#include "engine/io/zip.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/format.h"
#include "engine/io/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr zip_uint64_t kLargestContents = 512 << 20;

struct Entry {
    std::string name;
    std::string bytes;
};

std::unique_ptr<zip_t, decltype(&zip_discard)> open(const std::string& archive) {
    return {zip_open(archive.c_str(), ZIP_RDONLY, nullptr), zip_discard};
}

bool staysInside(const fs::path& name) {
    return !name.empty() && name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

std::optional<std::string> readEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    std::string bytes(entry.size, '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
    // The checksum is compared only when a read reaches the end.
    char beyond = 0;
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

UnzipResult readAll(zip_t* archive, std::vector<Entry>& entries) {
    zip_uint64_t room = kLargestContents;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive, index, 0, &entry) != 0) return {"the archive is damaged"};
        const std::string name = entry.name;
        if (!staysInside(name)) return {format("%s leads out of the folder", name)};
        if (name.ends_with('/')) continue;
        if (entry.size > room) return {"the archive is too large"};
        room -= entry.size;
        auto bytes = readEntry(archive, entry);
        if (!bytes) return {format("%s is damaged", name)};
        entries.push_back({name, std::move(*bytes)});
    }
    return {};
}

}  // namespace

UnzipResult unzip(const std::string& archive, const std::string& folder) {
    const auto opened = open(archive);
    if (!opened) return {format("%s is not a readable archive", archive)};
    std::vector<Entry> entries;
    if (auto result = readAll(opened.get(), entries); !result) return result;
    for (const auto& entry : entries) {
        const std::string path = fs::path(folder) / entry.name;
        if (!files::write(path, entry.bytes)) return {format("cannot write %s", path)};
    }
    return {};
}

std::string archiveEdition(const std::string& archive) {
    const auto opened = open(archive);
    std::string edition;
    zip_stat_t entry;
    for (zip_uint64_t index = 0; opened && zip_stat_index(opened.get(), index, 0, &entry) == 0; ++index) {
        edition += format("%08x %s\n", entry.crc, entry.name);
    }
    return edition;
}

bool differsFromArchive(const std::string& archive, const std::string& folder) {
    const auto opened = open(archive);
    std::vector<Entry> entries;
    if (!opened || !readAll(opened.get(), entries)) return false;
    return std::ranges::any_of(entries, [&](const Entry& entry) {
        return files::read((fs::path(folder) / entry.name).string()) != entry.bytes;
    });
}

}  // namespace engine
