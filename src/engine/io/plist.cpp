/*
 * Turns property list XML into a tree of values and back. Reading parses the whole document within
 * limits, then builds the tree by recursion from the first element under `plist`; writing visits
 * each value and appends the matching element. The accessors convert on demand and hand out shared
 * empty values where the shape does not fit, so a caller needs no checks between look-ups.
 */
#include "engine/io/plist.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "engine/io/files.h"
#include "engine/io/log.h"

namespace engine {
namespace {

template <class T>
const T& heldOrEmpty(const auto& variant) {
    static const T kEmpty;
    const auto* held = std::get_if<T>(&variant);
    return held ? *held : kEmpty;
}

// from_chars leaves `fallback` untouched when no number starts the text or it is out of range.
// What follows a number is ignored: "12px" gives 12, while " 12" gives the fallback.
double parseNumber(std::string_view text, double fallback) {
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

// The tree is no deeper than kPlistLimits, so the recursion is bounded.
Plist readValue(pugi::xml_node node) {
    const std::string_view type = node.name();
    if (type == "string") return node.text().get();
    if (type == "integer" || type == "real") return node.text().as_double();
    if (type == "true" || type == "false") return type == "true";
    if (type == "array") {
        Plist::Array items;
        for (auto child : node.children()) {
            if (child.type() == pugi::node_element) items.push_back(readValue(child));
        }
        return items;
    }
    if (type == "dict") {
        Plist::Dictionary entries;
        // The value is the node right after its key. A key with nothing after it gets null, and of
        // two equal keys the later wins.
        for (auto key : node.children("key")) entries[key.text().get()] = readValue(key.next_sibling());
        return entries;
    }
    // Any other element, or no node at all, reads as null.
    return {};
}

}  // namespace

class PlistWriter {
public:
    static void append(pugi::xml_node parent, const Plist& value) { std::visit(PlistWriter(parent), value.value_); }

    // Null has no element of its own here, so it reads back as an empty string and no longer as
    // null.
    void operator()(std::monostate) { parent_.append_child("string"); }
    void operator()(bool value) { parent_.append_child(value ? "true" : "false"); }
    void operator()(double value) {
        // 2.0 is written as an integer and 2.5 as a real; both read back as a double.
        parent_.append_child(value == std::floor(value) ? "integer" : "real").text() = value;
    }
    void operator()(const std::string& value) { parent_.append_child("string").text() = value.c_str(); }
    void operator()(const Plist::Array& items) {
        const auto array = parent_.append_child("array");
        for (const auto& item : items) append(array, item);
    }
    void operator()(const Plist::Dictionary& entries) {
        auto dictionary = parent_.append_child("dict");
        for (const auto& [key, value] : entries) {
            dictionary.append_child("key").text() = key.c_str();
            append(dictionary, value);
        }
    }

private:
    explicit PlistWriter(pugi::xml_node parent) : parent_(parent) {}

    pugi::xml_node parent_;
};

Plist Plist::load(std::string_view name) {
    const auto xml = files::read(name);
    if (!xml) return {};
    auto root = parse(*xml);
    // A missing file has returned above without a warning; this one is for a file that was read
    // but gave no value.
    if (root.isNull()) logWarning("%s is not a property list", name);
    return root;
}

Plist Plist::parse(std::string_view xml) {
    pugi::xml_document document;
    // The whitespace flag keeps a text of spaces only when it is an element's sole content, so a
    // string of one space survives while indentation between elements is dropped.
    if (readXml(document, xml, kPlistLimits, pugi::parse_default | pugi::parse_ws_pcdata_single)) return {};
    return readValue(document.child("plist").first_child());
}

std::string Plist::toXml() const {
    pugi::xml_document document;
    auto root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    PlistWriter::append(root, *this);
    std::ostringstream xml;
    document.save(xml);
    return xml.str();
}

const Plist& Plist::operator[](std::string_view key) const {
    static const Plist kNull;
    const auto& entries = asDictionary();
    const auto found = entries.find(key);
    return found == entries.end() ? kNull : found->second;
}

double Plist::asDouble(double fallback) const {
    if (const auto* number = std::get_if<double>(&value_)) return *number;
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
    // An array, a dictionary or null gives an empty string here, which parses to the fallback.
    return parseNumber(asString(), fallback);
}

int Plist::asInt(int fallback) const {
    const double number = asDouble(fallback);
    // The range is checked before the cast, which is undefined beyond it: 3e9 and NaN give the
    // fallback, and 2.9 is cut to 2.
    return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : fallback;
}

const std::string& Plist::asString() const {
    return heldOrEmpty<std::string>(value_);
}

const Plist::Array& Plist::asArray() const {
    return heldOrEmpty<Array>(value_);
}

const Plist::Dictionary& Plist::asDictionary() const {
    return heldOrEmpty<Dictionary>(value_);
}

}  // namespace engine
