// Zip archives that are the same bytes for the same files.
#pragma once

#include <string>
#include <vector>

namespace bake {

struct ArchiveEntry {
    std::string name;
    std::string bytes;
};

std::string zipOf(const std::vector<ArchiveEntry>& entries);

}  // namespace bake
