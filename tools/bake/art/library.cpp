/*
 * Parses the art sources and works out which parts and palettes a file sees by walking up from its
 * folder. The constructor's stages depend on each other: folders are filled before outlines are
 * made, and outlines before the calls in part bodies are resolved. Later stages keep pointers into
 * the earlier maps, which stay valid because std::map does not move its entries.
 */
#include "art/library.h"

#include <algorithm>
#include <sstream>

#include "art/shapes.h"

namespace bake {
namespace {

std::string printed(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

// A folder and its "parts" subfolder count as one: shop/jar.art and shop/parts/lid.art both belong
// to shop.
Path ownerOf(const XmlSource& file) {
    const Path folder = file.path().parent_path();
    return folder.filename() == "parts" ? folder.parent_path() : folder;
}

}  // namespace

Library::Library(const Bake& bake) {
    const auto paths = bake.sources(".art");
    files_.resize(paths.size());
    // Each task writes its own slot of a vector sized beforehand, so the tasks need no lock.
    bake.parallel(paths.size(), [&](size_t i) { files_[i] = std::make_unique<XmlSource>(paths[i]); });
    for (const auto& file : files_) collect(*file);
    for (const auto& file : files_) outline(*file);
    for (const auto& [path, folder] : folders_) {
        for (const auto& [name, part] : folder.parts) {
            bodies_[&part] = {Key(printed(part.node)).add(outlines_.at(part.file).variables),
                              callsIn(*part.file, part.node)};
        }
    }
}

void Library::collect(const XmlSource& file) {
    Folder& folder = folders_[ownerOf(file)];
    for (const auto node : file.root().children("palette")) folder.palettes.push_back({&file, node});
    for (const auto node : file.root().children("part")) {
        const std::string name = node.attribute("name").value();
        if (name.empty() || isBuiltIn(name)) file.fail(node, "a part cannot be called \"" + name + '"');
        // Names clash only within one owner folder. A part may repeat a name from a folder above,
        // and then hides that one from the files below.
        const auto [first, added] = folder.parts.emplace(name, Definition{&file, node});
        if (!added) file.fail(node, name + " is already defined at " + first->second.file->where(first->second.node));
    }
}

void Library::outline(const XmlSource& file) {
    Outline& outline = outlines_[&file];
    for (Path path = ownerOf(file); path.has_relative_path(); path = path.parent_path()) {
        if (const auto folder = folders_.find(path); folder != folders_.end()) {
            outline.folders.push_back(&folder->second);
        }
    }
    // palettes() reads this outline's folders through the map, so this has to follow the loop
    // above.
    for (const auto& palette : palettes(file)) outline.variables.add(printed(palette.node));
    for (const auto node : file.root().children("let")) outline.variables.add(printed(node));
}

const Definition* Library::part(const XmlSource& from, std::string_view name) const {
    for (const Folder* folder : outlines_.at(&from).folders) {
        if (const auto found = folder->parts.find(name); found != folder->parts.end()) return &found->second;
    }
    return nullptr;
}

std::vector<Definition> Library::palettes(const XmlSource& from) const {
    std::vector<Definition> all;
    for (const Folder* folder : outlines_.at(&from).folders) {
        // Folders come nearest first, so inserting each at the front leaves the farthest first.
        all.insert(all.begin(), folder->palettes.begin(), folder->palettes.end());
    }
    return all;
}

std::set<const Definition*> Library::callsIn(const XmlSource& file, pugi::xml_node node) const {
    std::set<std::string_view> names;
    // Returning false makes find_node go on through all descendants. Their names are looked up
    // from the file the node stands in, so a part sees its own surroundings and not its caller's.
    node.find_node([&](pugi::xml_node inside) {
        names.insert(inside.name());
        return false;
    });
    std::set<const Definition*> calls;
    for (const auto name : names) {
        if (const Definition* called = part(file, name)) calls.insert(called);
    }
    return calls;
}

Key Library::keyOf(const XmlSource& file) const {
    auto reached = callsIn(file, file.root());
    std::vector<const Definition*> waiting(reached.begin(), reached.end());
    std::vector<std::string> texts;
    while (!waiting.empty()) {
        const Body& body = bodies_.at(waiting.back());
        waiting.pop_back();
        texts.push_back(body.text.text());
        for (const Definition* called : body.calls) {
            // A part is queued only when first reached, so parts that call each other do not loop
            // forever.
            if (reached.insert(called).second) waiting.push_back(called);
        }
    }
    // The sets are ordered by address, which can differ between runs; sorting the texts keeps the
    // key the same.
    std::ranges::sort(texts);
    Key key = Key(file.text()).add(outlines_.at(&file).variables);
    for (const auto& text : texts) key.add(text);
    return key;
}

}  // namespace bake
