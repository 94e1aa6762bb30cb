/*
 * Creates a uniquely named folder under the system's temporary directory and removes it through
 * the same stored path.
 */
#include "engine/io/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/io/files.h"

namespace engine {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "skillet-street-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + path_);
    // The slash must wait until here, since mkdtemp needs the X's to end the path.
    path_ += '/';
}

TempFolder::~TempFolder() {
    files::remove(path_);
}

}  // namespace engine
