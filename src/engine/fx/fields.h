// Reads the blank-separated fields of rig and particle files. What is not a number throws std::runtime_error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine::fields {

// Far above the longest field of the game's sources, a tune of 215 notes. A longer field is damaged, and throws.
inline constexpr std::size_t kMostWords = 4096;

std::vector<std::string> words(std::string_view text, std::string_view separators = " \t\r\n");
float number(std::string_view word);
// One or two numbers; the second is 0 when left out.
Vec2 pair(std::string_view text);

}  // namespace engine::fields
