/*
 * Packs named byte strings into a zip file in a temporary folder and returns that file's bytes.
 * Entries keep their given order and share one fixed time, so neither the clock nor file times
 * reach the result.
 */
#include "art/archive.h"

#include <zip.h>

#include <ctime>

#include "engine/io/temp_folder.h"
#include "source.h"

namespace bake {

std::string zipOf(const std::vector<ArchiveEntry>& entries) {
    // A zip file holds local time, so the fixed date is one too.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 120, .tm_isdst = -1};
    const std::time_t modified = std::mktime(&date);

    const engine::TempFolder folder;
    const std::string path = folder / "pack.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    if (!archive) throw Error("cannot write " + path);
    bool sound = true;
    for (const auto& entry : entries) {
        // The final 0 leaves the bytes with the caller; libzip reads them only in zip_close, so
        // `entries` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // The archive owns a source only once it was added.
        if (index < 0) zip_source_free(source);
        // Pages and pictures are compressed already.
        sound = sound && index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
                zip_file_set_mtime(archive, index, modified, 0) == 0;
    }
    if (!sound || zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, and discarding it frees the error text,
        // hence the copy first.
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw Error("cannot write a pack: " + reason);
    }
    return readFile(path);
}

}  // namespace bake
