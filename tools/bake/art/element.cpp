/*
 * Hands out the attributes of one element, each marked as taken on the way, and evaluates them in
 * the element's scope. The typed getters go through take(), which adds the suffix to ids before
 * the script sees them; refuseOthers() reports what is left.
 */
#include "art/element.h"

#include <fmt/format.h>

#include "source.h"

namespace bake {

std::optional<std::string> Element::take(const char* name) {
    if (!has(name)) return std::nullopt;
    taken_.insert(name);
    std::string source = node_.attribute(name).value();
    const std::string_view attribute = name;
    // With the suffix "-x-2", id="g" becomes "g-x-2", href="#g" becomes "#g-x-2" and url(#g)
    // becomes url(#g-x-2), so they still match.
    if (attribute == "id" || (attribute.ends_with("href") && source.starts_with('#'))) return source + idSuffix_;
    if (source.starts_with("url(#") && source.ends_with(')')) source.insert(source.size() - 1, idSuffix_);
    return source;
}

double Element::number(const char* name, double fallback) {
    const auto source = take(name);
    return source ? script_.number(scope_, *source) : fallback;
}

std::string Element::text(const char* name, const std::string& fallback) {
    const auto source = take(name);
    return source ? script_.text(scope_, *source) : fallback;
}

std::string Element::words(const char* name, const std::string& fallback) {
    const auto source = take(name);
    return source ? script_.words(scope_, *source) : fallback;
}

std::string Element::paint(const char* name) {
    const auto source = take(name);
    return source ? script_.paint(scope_, *source) : "";
}

void Element::refuseOthers() const {
    for (const auto attribute : node_.attributes()) {
        if (has(attribute.name())) throw Error(fmt::format("<{}> takes no \"{}\"", tag(), attribute.name()));
    }
}

}  // namespace bake
