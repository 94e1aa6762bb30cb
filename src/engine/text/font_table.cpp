#include "engine/text/font_table.h"

#include "engine/io/files.h"
#include "engine/io/missing.h"
#include "engine/io/plist.h"

namespace engine {
namespace {

std::optional<FontTable>& tableInUse() {
    static std::optional<FontTable> table;
    return table;
}

}  // namespace

std::string encodeFontTable(const FontTable& table) {
    const Plist::Dictionary aliases(table.aliases.begin(), table.aliases.end());
    const Plist::Array fallbacks(table.fallbacks.begin(), table.fallbacks.end());
    return Plist(Plist::Dictionary{{"default", table.defaultFile}, {"aliases", aliases}, {"fallbacks", fallbacks}})
        .toXml();
}

std::optional<FontTable> decodeFontTable(std::string_view xml) {
    const Plist plist = Plist::parse(xml);
    if (!plist.contains("default")) return std::nullopt;
    FontTable table{.defaultFile = plist["default"].asString()};
    for (const auto& [name, file] : plist["aliases"].asDictionary()) table.aliases[name] = file.asString();
    for (const Plist& file : plist["fallbacks"].asArray()) table.fallbacks.push_back(file.asString());
    return table;
}

const FontTable& fontTable() {
    auto& table = tableInUse();
    if (!table) table = decodeFontTable(files::read(kFontTableFile).value_or(""));
    if (!table) {
        reportMissing("font", kFontTableFile);
        table.emplace();
    }
    return *table;
}

void setFontTable(FontTable table) {
    tableInUse() = std::move(table);
}

bool hasFont(const std::string& name) {
    return fontTable().aliases.contains(name);
}

}  // namespace engine
