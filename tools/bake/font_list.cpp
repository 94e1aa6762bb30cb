/*
 * Gathers the fonts and the credits of every fonts.xml that the bake's sources offer into one
 * list. Each file that an element names is looked up on disk first, and a missing one stops the
 * whole read with an error at that element.
 */
#include "font_list.h"

namespace bake {

FontList readFontList(const Bake& bake) {
    FontList list;
    for (const Path& path : bake.sources("/fonts.xml")) {
        const XmlSource table(path);
        // A full path is a file of a system package; any other lies in an npm package.
        const auto installed = [&](pugi::xml_node node, const char* attribute) {
            // Joining an absolute path drops the packages folder, so "/usr/a.ttf" stays as it is
            // while "x/a.ttf" lands inside the folder. A missing attribute leaves the folder
            // itself, which is no regular file and fails below.
            const Path file = bake.settings().packages / node.attribute(attribute).value();
            if (!std::filesystem::is_regular_file(file)) table.fail(node, file.string() + " is not installed");
            return file;
        };
        for (const auto node : table.root().children("font")) {
            OpenFont font{.source = installed(node, "file"),
                          .ofSystemPackage = Path(node.attribute("file").value()).is_absolute(),
                          .isDefault = node.attribute("default").as_bool(),
                          .isFallback = node.attribute("fallback").as_bool(),
                          .language = node.attribute("language").value()};
            // Name and size stand for the contents, which are not read here.
            font.key =
                Key(font.source.filename().string()).add(std::to_string(std::filesystem::file_size(font.source)));
            if (const auto face = node.attribute("face")) font.face = std::string("#") + face.value();
            for (const auto name : node.children("name")) font.names.emplace_back(name.child_value());
            list.fonts.push_back(std::move(font));
        }
        for (const auto node : table.root().children("credit")) {
            list.credits.push_back({node.attribute("title").value(), installed(node, "licence")});
        }
    }
    return list;
}

}  // namespace bake
