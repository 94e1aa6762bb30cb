#include "engine/io/xml.h"

#include <pugixml.hpp>

#include "engine/core/format.h"

namespace engine {
namespace {

// Every element opens with a '<' that no '/', '!' or '?' follows. Markup inside comments counts as well, which can only
// make the count larger.
std::optional<XmlFault> countElements(std::string_view text, std::size_t most) {
    std::size_t count = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const char next = at + 1 < text.size() ? text[at + 1] : '/';
        if (next == '/' || next == '!' || next == '?') continue;
        if (++count > most) return XmlFault{static_cast<std::ptrdiff_t>(at), format("more than %d elements", most)};
    }
    return std::nullopt;
}

// pugixml walks the tree in a loop, not by recursion.
class DepthCheck : public pugi::xml_tree_walker {
public:
    explicit DepthCheck(int most) : most_(most) {}

    bool for_each(pugi::xml_node& node) override {
        if (node.type() != pugi::node_element || depth() < most_) return true;
        fault_ = XmlFault{node.offset_debug(), format("elements nested more than %d deep", most_)};
        return false;
    }

    const std::optional<XmlFault>& fault() const { return fault_; }

private:
    int most_;
    std::optional<XmlFault> fault_;
};

}  // namespace

std::optional<XmlFault> readXml(pugi::xml_document& document, std::string_view text, const XmlLimits& limits,
                                unsigned options) {
    document.reset();
    if (auto fault = countElements(text, limits.elements)) return fault;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), options);
    if (!result) {
        document.reset();
        return XmlFault{result.offset, result.description()};
    }
    DepthCheck check(limits.depth);
    document.traverse(check);
    if (check.fault()) document.reset();
    return check.fault();
}

}  // namespace engine
