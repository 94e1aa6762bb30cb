/*
 * Serves font lookups from one table shared by the whole program, read from its property list when
 * first needed unless one was set before. The table, the chosen language and the ordered fallback
 * list live in function statics. Both setters only empty the list, and the next fallbacksInUse()
 * builds it again from the table and language then in force.
 */
#include "engine/text/font_table.h"

#include <algorithm>

#include "engine/io/files.h"
#include "engine/io/missing.h"
#include "engine/io/plist.h"

namespace engine {
namespace {

std::optional<FontTable>& tableInUse() {
    static std::optional<FontTable> table;
    return table;
}

std::string& languageInUse() {
    static std::string code;
    return code;
}

std::vector<std::string>& fallbacksCache() {
    static std::vector<std::string> files;
    return files;
}

void orderFallbacks() {
    const FontTable& table = fontTable();
    auto& files = fallbacksCache();
    files.clear();
    if (const auto chosen = table.languages.find(languageInUse()); chosen != table.languages.end()) {
        files = chosen->second;
    }
    // A file the language already named keeps its earlier place: {B} for the language and {A, B}
    // as fallbacks give B, A.
    for (const std::string& file : table.fallbacks) {
        if (std::ranges::find(files, file) == files.end()) files.push_back(file);
    }
}

}  // namespace

std::string encodeFontTable(const FontTable& table) {
    const Plist::Dictionary aliases(table.aliases.begin(), table.aliases.end());
    const Plist::Array fallbacks(table.fallbacks.begin(), table.fallbacks.end());
    Plist::Dictionary languages;
    for (const auto& [code, files] : table.languages) languages[code] = Plist::Array(files.begin(), files.end());
    return Plist(Plist::Dictionary{{"default", table.defaultFile},
                                   {"aliases", aliases},
                                   {"fallbacks", fallbacks},
                                   {"languages", languages}})
        .toXml();
}

std::optional<FontTable> decodeFontTable(std::string_view xml) {
    const Plist plist = Plist::parse(xml);
    if (!plist.contains("default")) return std::nullopt;
    FontTable table{.defaultFile = plist["default"].asString()};
    for (const auto& [name, file] : plist["aliases"].asDictionary()) table.aliases[name] = file.asString();
    for (const Plist& file : plist["fallbacks"].asArray()) table.fallbacks.push_back(file.asString());
    for (const auto& [code, files] : plist["languages"].asDictionary()) {
        // The entry is created by its first file, so a language with an empty list is dropped
        // here.
        for (const Plist& file : files.asArray()) table.languages[code].push_back(file.asString());
    }
    return table;
}

const FontTable& fontTable() {
    auto& table = tableInUse();
    if (!table) table = decodeFontTable(files::read(kFontTableFile).value_or(""));
    if (!table) {
        reportMissing("font", kFontTableFile);
        // An empty table takes its place, so the failure is reported once and later calls find a
        // table.
        table.emplace();
    }
    return *table;
}

void setFontTable(FontTable table) {
    tableInUse() = std::move(table);
    fallbacksCache().clear();
}

void setFontLanguage(const std::string& code) {
    languageInUse() = code;
    fallbacksCache().clear();
}

const std::vector<std::string>& fallbacksInUse() {
    // Empty stands for not ordered yet. Callers must not set the table or language while looping
    // over the returned list, as that clears it.
    if (fallbacksCache().empty()) orderFallbacks();
    return fallbacksCache();
}

bool hasFont(const std::string& name) {
    return fontTable().aliases.contains(name);
}

}  // namespace engine
