// All art sources, parsed, and which parts and palettes each of them sees.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "bake.h"

namespace bake {

// An element, and the file it stands in.
struct Definition {
    const XmlSource* file = nullptr;
    pugi::xml_node node;
};

class Library {
public:
    explicit Library(const Bake& bake);

    const std::vector<std::unique_ptr<XmlSource>>& files() const { return files_; }

    // The nearest part of that name, or null.
    const Definition* part(const XmlSource& from, std::string_view name) const;
    // Farthest first.
    std::vector<Definition> palettes(const XmlSource& from) const;

    // Covers the file and every part and palette it can reach, and nothing else.
    Key keyOf(const XmlSource& file) const;

private:
    struct Folder {
        std::map<std::string, Definition, std::less<>> parts;
        std::vector<Definition> palettes;
    };
    struct Outline {
        std::vector<const Folder*> folders;  // Nearest first.
        Key variables;
    };
    struct Body {
        Key text;
        std::set<const Definition*> calls;
    };

    void collect(const XmlSource& file);
    void outline(const XmlSource& file);
    std::set<const Definition*> callsIn(const XmlSource& file, pugi::xml_node node) const;

    std::vector<std::unique_ptr<XmlSource>> files_;
    std::map<Path, Folder> folders_;
    std::map<const XmlSource*, Outline> outlines_;
    std::map<const Definition*, Body> bodies_;
};

}  // namespace bake
