/*
 * Turns the icon set's JSON into one map of ready SVG strings and answers lookups from it. The
 * first lookup parses the file under a once flag, so threads that arrive meanwhile wait and then
 * share the finished map. A load that throws leaves the flag unset, and the next lookup tries
 * again.
 */
#include "art/icons.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace bake {

const std::map<std::string, std::string>& Icons::all() const {
    std::call_once(loaded_, [&] {
        const auto set = nlohmann::json::parse(readFile(file_));
        for (const auto& [name, icon] : set.at("icons").items()) {
            // Fill and stroke are set here so that an icon does not inherit those of the group
            // around it.
            icons_[name] = fmt::format(
                R"(<svg x="-.5" y="-.5" width="1" height="1" viewBox="0 0 {} {}" overflow="visible" fill="#000" )"
                R"(stroke="none" stroke-width="1" stroke-linejoin="miter" stroke-linecap="butt">{}</svg>)",
                icon.value("width", set.value("width", 16.0)), icon.value("height", set.value("height", 16.0)),
                icon.at("body").get<std::string>());
        }
        // Aliases come after the icons because an alias copies the SVG stored for its parent.
        const auto aliases = set.value("aliases", nlohmann::json::object());
        for (const auto& [name, alias] : aliases.items()) icons_[name] = icons_[alias.at("parent")];
    });
    return icons_;
}

std::string Icons::svg(const std::string& name) const {
    const auto found = all().find(name);
    if (found == all().end()) throw Error("there is no icon \"" + name + "\"; `bake icons WORD` finds names");
    return found->second;
}

std::vector<std::string> Icons::namesWith(std::string_view word) const {
    std::vector<std::string> names;
    for (const auto& [name, svg] : all()) {
        if (name.find(word) != std::string::npos && !name.ends_with("skin-tone")) names.push_back(name);
    }
    return names;
}

}  // namespace bake
