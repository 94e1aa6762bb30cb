#pragma once

#include <zip.h>

#include <initializer_list>
#include <string>

// Writes a zip archive, without compression, in which each file holds "contents". Returns the path.
inline std::string writeArchive(const std::string& path, std::initializer_list<const char*> names) {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const char* name : names) {
        const auto index = zip_file_add(archive, name, zip_source_buffer(archive, "contents", 8, 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return path;
}
