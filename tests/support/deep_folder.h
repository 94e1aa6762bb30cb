// A folder's path of an exact length, in nested names as long as a system's bound on a name allows with room to spare.
#pragma once

#include <cstddef>
#include <string>

inline std::string deepFolder(const std::string& top, std::size_t length) {
    constexpr std::size_t kName = 200;
    std::string path = top;
    while (path.size() + 1 + kName < length) path += "/" + std::string(kName, 'p');
    return path + "/" + std::string(length - path.size() - 1, 'q');
}
