// XML from files that may come from outside the install: a pack, or a file of the profile that anyone can edit. Each
// reader names how deep and how large its files may be, far above what the game ships, and text beyond that is damaged
// before a tree is built from it. A reader may then recurse and copy freely, within its limits.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace engine {

struct XmlLimits {
    int depth = 0;             // levels of elements, the outermost one counted
    std::size_t elements = 0;  // in the whole text
};

struct XmlFault {
    std::ptrdiff_t offset;  // into the text
    std::string what;
};

// Reads the text into `document`, with pugixml's parse options. Text that is no XML, or that goes beyond the limits,
// gives its fault and leaves the document empty. The elements are counted before pugixml allocates a node for each, and
// the depth is measured without recursion.
std::optional<XmlFault> readXml(pugi::xml_document& document, std::string_view text, const XmlLimits& limits,
                                unsigned options);

}  // namespace engine
