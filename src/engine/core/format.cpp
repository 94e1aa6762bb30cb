/*
 * Expands printf-style patterns and cuts UTF-8 text to a number of drawn characters. formatList
 * walks the pattern, copies plain text, lets takePlaceholder read what follows a percent sign, and
 * hands the field with its argument to appendArgument. There the argument's own type decides first
 * and the conversion letter second, so snprintf gets a pattern built here to match the value. The
 * take functions shorten the view they are given by what they consumed.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine {
namespace {

using Kind = FormatArgument::Kind;

constexpr int kWidestField = 200;
constexpr std::string_view kIntegerConversions = "diuxXo";
constexpr std::string_view kRealConversions = "fFeEgG";

struct Placeholder {
    int position = 0;  // From 1; 0 takes the next argument.
    std::string_view flags;
    int width = 0;
    int precision = -1;
    char conversion = 0;  // 0 when the text after the percent sign is no placeholder.
};

bool isOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

std::string_view takeAnyOf(std::string_view& text, std::string_view set) {
    const auto taken = text.substr(0, text.find_first_not_of(set));
    text.remove_prefix(taken.size());
    return taken;
}

int takeNumber(std::string_view& text) {
    int number = 0;
    // Capping at each digit keeps the number from overflowing: 999 goes 9, 99, 200. No digits give
    // 0, so "%.f" means precision 0.
    for (char digit : takeAnyOf(text, "0123456789")) number = std::min(number * 10 + (digit - '0'), kWidestField);
    return number;
}

// `text` starts just after the percent sign and is left just after the placeholder.
Placeholder takePlaceholder(std::string_view& text) {
    Placeholder field;
    // Tried on a copy, since digits are a position only if a dollar sign follows. In "%05d" none
    // does, and text still holds the 0 to be read as a flag.
    auto ahead = text;
    if (const int position = takeNumber(ahead); ahead.starts_with('$')) {
        field.position = position;
        text = ahead.substr(1);
    }
    // A blank is not a flag here: "50% discount" is plain text.
    field.flags = takeAnyOf(text, "-+#0");
    field.width = takeNumber(text);
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        field.precision = takeNumber(text);
    }
    // Length modifiers are dropped, as the argument knows its own size.
    takeAnyOf(text, "hlzjt");
    if (!text.empty() && isOneOf(text.front(), "diuxXofFeEgGsc")) {
        field.conversion = text.front();
        text.remove_prefix(1);
    }
    return field;
}

void appendText(std::string& out, const Placeholder& field, std::string_view text) {
    if (field.conversion == 's' && field.precision >= 0) text = text.substr(0, field.precision);
    const size_t padding = std::max(0, field.width - static_cast<int>(text.size()));
    const bool leftAligned = isOneOf('-', field.flags);
    if (!leftAligned) out.append(padding, ' ');
    out += text;
    if (leftAligned) out.append(padding, ' ');
}

template <class Number>
void appendPrinted(std::string& out, const Placeholder& field, std::string_view conversion, Number value) {
    // The asterisks take width and precision as arguments; a precision of -1 counts as none given.
    const auto pattern = "%" + std::string(field.flags) + "*.*" + std::string(conversion);
    // Room for the longest result: the largest double printed with f has 309 digits before the
    // point, and sign, point, 200 decimals and the closing null bring it to 512 of the 520.
    char digits[kWidestField + 320];
    std::snprintf(digits, sizeof digits, pattern.c_str(), field.width, field.precision, value);
    out += digits;
}

void appendInteger(std::string& out, const Placeholder& field, long long value) {
    const char conversion = isOneOf(field.conversion, kIntegerConversions) ? field.conversion : 'd';
    if (conversion == 'd' && field.flags.empty() && field.width == 0 && field.precision < 0) {
        // Store keys are built many times a frame, and nearly all take this way.
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    } else {
        appendPrinted(out, field, std::string("ll") + conversion, value);
    }
}

void appendArgument(std::string& out, const Placeholder& field, const FormatArgument& argument) {
    if (argument.kind == Kind::Text) return appendText(out, field, argument.text);
    const bool isReal = argument.kind == Kind::Real;
    if (isOneOf(field.conversion, kRealConversions)) {
        return appendPrinted(out, field, {&field.conversion, 1}, isReal ? argument.real : argument.integer);
    }
    if (!isReal && field.conversion == 'c') return appendText(out, field, std::string(1, argument.integer));
    if (!isReal) return appendInteger(out, field, argument.integer);
    // The limit keeps the cast within long long, and NaN fails the comparison too. So 7.9 under
    // "%d" prints 7, while 1e20 falls through to the g form.
    if (isOneOf(field.conversion, kIntegerConversions) && std::abs(argument.real) < 1e18) {
        return appendInteger(out, field, static_cast<long long>(argument.real));
    }
    appendPrinted(out, field, "g", argument.real);
}

}  // namespace

std::string firstCharacters(std::string_view utf8, std::size_t count) {
    std::string kept;
    int marks = 0;
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(utf8.size(), INT32_MAX));
    for (std::int32_t at = 0; at < length;) {
        const std::int32_t start = at;
        UChar32 code = 0;
        U8_NEXT(utf8.data(), at, length, code);
        // Bytes that are not UTF-8 are drawn as a character of their own.
        if (code < 0 || (U_GET_GC_MASK(code) & U_GC_M_MASK) == 0) {
            // Marks do not reach this count, so those on the last character are still kept: with a
            // count of 1, an e, a combining accent and an x give the accented e.
            if (count-- == 0) break;
            marks = 0;
        } else if (++marks > kMostMarksOnACharacter) {
            continue;
        }
        kept.append(utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
    }
    return kept;
}

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string out;
    size_t next = 0;
    for (size_t percent; (percent = pattern.find('%')) != std::string_view::npos;) {
        out += pattern.substr(0, percent);
        const auto from = pattern.substr(percent);
        pattern = from.substr(1);
        if (pattern.starts_with('%')) {
            out += '%';
            pattern.remove_prefix(1);
            continue;
        }
        const auto field = takePlaceholder(pattern);
        // A position also moves the sequence: in "%2$s %s" the second placeholder takes argument
        // 3.
        const size_t index = field.position > 0 ? field.position - 1 : next;
        if (field.conversion && index < arguments.size()) {
            appendArgument(out, field, arguments.begin()[index]);
            next = index + 1;
        } else {
            // What was consumed is the difference of the two lengths, so "%5 of" copies "%5" and
            // goes on from the blank.
            out += from.substr(0, from.size() - pattern.size());
        }
    }
    out += pattern;
    return out;
}

}  // namespace engine
