// The font files, the table that maps the game's font names to them, and the credits for fonts and icons.
#include <fmt/format.h>

#include <set>

#include "engine/text/font_table.h"
#include "font_list.h"
#include "steps.h"

namespace bake {

void bakeFonts(Bake& bake) {
    const FontList list = readFontList(bake);
    engine::FontTable table;
    std::set<std::string> copied;
    for (const auto& font : list.fonts) {
        const std::string file = "fonts/" + font.source.filename().string();
        // Several faces of one collection are one file.
        if (copied.insert(file).second) bake.output(file, font.key, [&] { return readFile(font.source); });
        for (const auto& name : font.names) table.aliases[name] = file + font.face;
        if (font.isDefault) table.defaultFile = file + font.face;
        if (font.isFallback) table.fallbacks.push_back(file + font.face);
        if (!font.language.empty()) table.languages[font.language].push_back(file + font.face);
    }
    bake.output(engine::kFontTableFile, engine::encodeFontTable(table));

    std::string credits = "Skillet Street uses these fonts and icons, under the licences that follow their names.\n";
    for (const auto& credit : list.credits) {
        credits += fmt::format("\n{0:=<78}\n{1}\n{0:=<78}\n\n{2}", "", credit.title, readFile(credit.licence));
    }
    bake.output("Credits.txt", credits);
}

}  // namespace bake
