// An element of an art source where it is being drawn: its attributes, evaluated with the variables of that place.
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "art/script.h"

namespace bake {

class Element {
public:
    // `idSuffix` keeps the SVG ids of one use of a part apart from those of the next.
    Element(pugi::xml_node node, Script& script, Scope scope, std::string idSuffix)
        : node_(node), script_(script), scope_(scope), idSuffix_(std::move(idSuffix)) {}

    std::string_view tag() const { return node_.name(); }
    pugi::xml_node node() const { return node_; }
    Script& script() const { return script_; }
    Scope scope() const { return scope_; }

    // An attribute can be taken once; what nobody takes goes into the SVG, or is a mistake.
    bool has(const char* name) const { return node_.attribute(name) && !taken_.contains(name); }
    std::optional<std::string> take(const char* name);
    double number(const char* name, double fallback = 0);
    std::string text(const char* name, const std::string& fallback = "");
    std::string words(const char* name, const std::string& fallback = "");
    std::string paint(const char* name);
    void refuseOthers() const;

private:
    pugi::xml_node node_;
    Script& script_;
    Scope scope_;
    std::string idSuffix_;
    std::set<std::string, std::less<>> taken_ = {"if", "for"};
};

}  // namespace bake
