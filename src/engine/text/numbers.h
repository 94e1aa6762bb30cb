// Numbers as each language writes them: its digits, its decimal sign and its names of units.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// A size in megabytes with one decimal, in the language of that code ("en", "de", "zh_CN"): "27.3 MB", "27,3 MB".
std::string megabytesText(double megabytes, std::string_view languageCode);

}  // namespace engine
