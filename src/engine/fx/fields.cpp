/*
 * Splits text into words and words into finite floats; `pair` builds on both, and input that does
 * not fit leaves as std::runtime_error.
 */
#include "engine/fx/fields.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/format.h"

namespace engine::fields {

std::vector<std::string> words(std::string_view text, std::string_view separators) {
    std::vector<std::string> found;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        if (found.size() == kMostWords) throw std::runtime_error(format("a field of more than %d words", kMostWords));
        // After the last word `end` is npos: `substr` then takes the rest, and the next search
        // finds nothing, which ends the loop.
        const std::size_t end = text.find_first_of(separators, start);
        found.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return found;
}

float number(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // `12px` parses as 12 but stops short of the end. `inf` and `nan` parse whole, so only the
    // last test refuses them.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
        throw std::runtime_error("'" + std::string(word) + "' is not a number");
    }
    return value;
}

Vec2 pair(std::string_view text) {
    const std::vector<std::string> both = words(text);
    if (both.empty() || both.size() > 2)
        throw std::runtime_error("'" + std::string(text) + "' is not one or two numbers");
    return {number(both[0]), both.size() == 2 ? number(both[1]) : 0};
}

}  // namespace engine::fields
