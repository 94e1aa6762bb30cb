// Whole numbers that others wrote: a services file, a peer's record, a key. The whole text is the number, in decimal
// with an optional minus sign; one beyond the type's range is none. So nothing read this way wraps, and a damaged
// text is told from a 0.
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

template <std::integral T>
std::optional<T> parseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The same number in a narrower type, if it holds it.
template <std::integral T, std::integral From>
std::optional<T> narrowWhole(From value) {
    if (!std::in_range<T>(value)) return std::nullopt;
    return static_cast<T>(value);
}

}  // namespace engine
