// printf-style formatting for store keys, file names and translated texts: format("%d_%s", 3, name).
//
// Every argument carries its own type, so a translation whose placeholders do not match prints something readable
// and never reads the wrong memory. Flags, width, precision and positions ("%2$s") work as in printf. A placeholder
// without an argument is copied as it stands; arguments without a placeholder are ignored.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

struct FormatArgument {
    enum class Kind { Integer, Real, Text };

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArgument(T value)
        : kind(Kind::Integer), integer(static_cast<long long>(value)) {}
    FormatArgument(double value) : kind(Kind::Real), real(value) {}
    FormatArgument(const char* value) : text(value ? value : "") {}
    FormatArgument(const std::string& value) : text(value) {}
    FormatArgument(std::string_view value) : text(value) {}

    Kind kind = Kind::Text;
    long long integer = 0;
    double real = 0;
    std::string_view text;
};

// A character as it is drawn: one that stands on its own and the marks that combine with it. Languages put a few on
// a letter; more only pile up over the lines around it.
inline constexpr int kMostMarksOnACharacter = 4;

// The start of a UTF-8 text, at most `count` characters long as they are drawn, each with at most
// `kMostMarksOnACharacter` marks: the marks beyond are left out.
std::string firstCharacters(std::string_view utf8, std::size_t count);

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// An object rather than a function, so that a std::string argument never brings in std::format.
inline constexpr auto format = [](std::string_view pattern, const auto&... arguments) {
    return formatList(pattern, {FormatArgument(arguments)...});
};

}  // namespace engine
