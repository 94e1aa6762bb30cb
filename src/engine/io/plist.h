// XML property lists: trees of dictionaries, arrays, strings, numbers and booleans.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/io/xml.h"

namespace engine {

// Far above the property lists the game ships: the text table, the largest, has 31,146 elements, and none nests more
// than 5 deep. A deeper or larger one is damaged.
inline constexpr XmlLimits kPlistLimits{.depth = 64, .elements = 1 << 18};

// One value of a property list. Reading never fails: what is absent or of another shape reads as empty, 0 or false,
// so look-ups chain: sheet["frames"]["pan.png"]["rotated"].asBool().
class Plist {
public:
    using Array = std::vector<Plist>;
    using Dictionary = std::map<std::string, Plist, std::less<>>;

    Plist() = default;
    Plist(bool value) : value_(value) {}
    Plist(int value) : value_(static_cast<double>(value)) {}
    Plist(double value) : value_(value) {}
    Plist(const char* value) : value_(std::string(value)) {}
    Plist(std::string value) : value_(std::move(value)) {}
    Plist(Array value) : value_(std::move(value)) {}
    Plist(Dictionary value) : value_(std::move(value)) {}

    // Null when the file is missing (see files::find), is no property list or goes beyond kPlistLimits.
    static Plist load(std::string_view name);
    static Plist parse(std::string_view xml);
    std::string toXml() const;

    bool isNull() const { return value_.index() == 0; }
    bool contains(std::string_view key) const { return !(*this)[key].isNull(); }
    const Plist& operator[](std::string_view key) const;

    // Numbers, booleans and strings that hold a number convert into each other; `fallback` stands for anything else.
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const { return asDouble(fallback) != 0; }

    const std::string& asString() const;
    const Array& asArray() const;
    const Dictionary& asDictionary() const;

private:
    friend class PlistWriter;

    std::variant<std::monostate, bool, double, std::string, Array, Dictionary> value_;
};

}  // namespace engine
