/*
 * Turns a dictionary of texts into a ParticleStyle. `parse` looks each key up in a table of member
 * pointers, and the type of the member picks the `read` overload that converts its text. Absent
 * keys keep the defaults of the struct, unknown ones throw, and the checks at the end see the
 * finished style, defaults included.
 */
#include "engine/fx/particle_style.h"

#include <charconv>
#include <map>
#include <stdexcept>
#include <variant>

#include "engine/fx/fields.h"
#include "engine/io/plist.h"

namespace engine {
namespace {

using Style = ParticleStyle;
using Field = std::variant<float Style::*, bool Style::*, Vec2 Style::*, Varied Style::*,
                           std::vector<std::string> Style::*, std::vector<Color> Style::*>;

// A new key needs an entry here; a member of a new type also needs an alternative in `Field` and a
// `read` overload, or the code does not compile.
const std::map<std::string_view, Field> kFields{
    {"pictures", &Style::pictures}, {"colors", &Style::colors},     {"count", &Style::count},
    {"duration", &Style::duration}, {"life", &Style::life},         {"offset", &Style::offset},
    {"area", &Style::area},         {"angle", &Style::angle},       {"speed", &Style::speed},
    {"gravity", &Style::gravity},   {"drag", &Style::drag},         {"sway", &Style::sway},
    {"size", &Style::size},         {"grow", &Style::grow},         {"spin", &Style::spin},
    {"flutter", &Style::flutter},   {"opacity", &Style::opacity},   {"fade-in", &Style::fadeIn},
    {"fade-out", &Style::fadeOut},  {"additive", &Style::additive}, {"grouped", &Style::grouped},
    {"warm", &Style::warm},
};

void read(const std::string& text, float& into) {
    into = fields::number(text);
}

void read(const std::string& text, bool& into) {
    into = fields::number(text) != 0;
}

void read(const std::string& text, Vec2& into) {
    into = fields::pair(text);
}

// `3 1` gives 3 give or take 1; `3` alone sets the variance to 0.
void read(const std::string& text, Varied& into) {
    const Vec2 both = fields::pair(text);
    into = {both.x, both.y};
}

void read(const std::string& text, std::vector<std::string>& into) {
    into = fields::words(text);
}

void read(const std::string& text, std::vector<Color>& into) {
    // The default white must not stay among the colours given.
    into.clear();
    for (const std::string& word : fields::words(text)) {
        std::uint32_t hex = 0;
        const char* end = word.data() + word.size();
        // Parsing `#ffcc0g` stops at the g, short of `end`, and so throws.
        if (word.size() != 7 || word[0] != '#' || std::from_chars(word.data() + 1, end, hex, 16).ptr != end) {
            throw std::runtime_error("'" + word + "' is not a colour like #ffcc00");
        }
        into.push_back(rgb(hex));
    }
}

}  // namespace

ParticleStyle ParticleStyle::parse(const Plist& description) {
    ParticleStyle style;
    for (const auto& [key, value] : description.asDictionary()) {
        const auto field = kFields.find(key);
        if (field == kFields.end()) throw std::runtime_error("particles have no '" + key + "'");
        const std::string& text = value.asString();
        std::visit([&](auto member) { read(text, style.*member); }, field->second);
    }
    if (style.pictures.empty() || style.colors.empty())
        throw std::runtime_error("particles need a picture and a colour");
    // A life of `1 0.4` spans 0.6 to 1.4 seconds; `1 1` could reach 0, and drawing divides by the
    // life.
    if (style.life.variance < 0 || style.life.value <= style.life.variance) {
        throw std::runtime_error("every particle needs a life above 0");
    }
    return style;
}

}  // namespace engine
