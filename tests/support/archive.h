#pragma once

#include <zip.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using ArchiveFiles = std::vector<std::pair<std::string, std::string>>;

// Writes a zip archive, without compression, of the files by name and contents. Returns the path.
inline std::string writeArchive(const std::string& path, const ArchiveFiles& files) {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : files) {
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return path;
}

// The same, where each file holds "contents".
inline std::string writeArchive(const std::string& path, std::initializer_list<const char*> names) {
    ArchiveFiles files;
    for (const char* name : names) files.emplace_back(name, "contents");
    return writeArchive(path, files);
}
