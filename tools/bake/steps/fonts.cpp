// The font files, the table that maps the game's font names to them, and the credits for fonts and icons.
#include <fmt/format.h>

#include <set>

#include "engine/text/font_table.h"
#include "font_list.h"
#include "steps.h"

namespace bake {

// Each entry of the list adds its own names and roles to one table, which is written once the loop
// is over. Licence texts are read again for each credit, and a missing one stops the bake through
// readFile.
void bakeFonts(Bake& bake) {
    const FontList list = readFontList(bake);
    engine::FontTable table;
    std::set<std::string> copied;
    for (const auto& font : list.fonts) {
        // A shared font keeps the full path of its source in the table and no copy of it is made.
        // Both the setting and the font's own mark are needed for that.
        const bool shared = bake.settings().systemFonts && font.ofSystemPackage;
        const std::string file = shared ? font.source.string() : "fonts/" + font.source.filename().string();
        // Several faces of one collection are one file.
        if (!shared && copied.insert(file).second) bake.output(file, font.key, [&] { return readFile(font.source); });
        // A name that two fonts claim goes to the later one, and so does the default, while
        // fallbacks and languages gather in the order of the list.
        for (const auto& name : font.names) table.aliases[name] = file + font.face;
        if (font.isDefault) table.defaultFile = file + font.face;
        if (font.isFallback) table.fallbacks.push_back(file + font.face);
        if (!font.language.empty()) table.languages[font.language].push_back(file + font.face);
    }
    bake.output(engine::kFontTableFile, engine::encodeFontTable(table));

    const Path root = bake.settings().assets.parent_path();
    // Argument 0 is there for its padding alone: =<78 fills it with equals signs to 78 columns,
    // which rules off each heading.
    std::string credits = fmt::format(
        "Skillet Street's code is under the MIT licence, and its art, sounds, texts and rigs\n"
        "under the Creative Commons Attribution 4.0 International licence (CC BY 4.0).\n"
        "Both texts follow, then the fonts and icons that it uses, under the licences\n"
        "that follow their names.\n\n{0:=<78}\nThe code: MIT\n{0:=<78}\n\n{1}\n{0:=<78}\n"
        "The art, sounds, texts and rigs: CC BY 4.0\n{0:=<78}\n\n{2}",
        "", readFile(root / "LICENSE"), readFile(root / "LICENSE-assets"));
    for (const auto& credit : list.credits) {
        credits += fmt::format("\n{0:=<78}\n{1}\n{0:=<78}\n\n{2}", "", credit.title, readFile(credit.licence));
    }
    bake.output("Credits.txt", credits);
}

}  // namespace bake
