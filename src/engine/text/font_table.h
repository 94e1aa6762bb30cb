// Which font file stands behind each name the game asks for. The table is "Fonts.plist" on the search paths:
//   default     the file for a name that is not listed
//   aliases     name -> file
//   fallbacks   files tried in order for a character that a font lacks
//   languages   language code -> files tried before the fallbacks while that language is chosen, so that a character
//               that several scripts share takes the forms its readers expect (a kanji in Japanese, a hanzi in Chinese)
// A file is a TTF, OTF or TTC on the search paths, or a full path; "FILE#2" is the third face of a collection.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr const char* kFontTableFile = "Fonts.plist";

struct FontTable {
    std::string defaultFile;
    std::map<std::string, std::string> aliases;
    std::vector<std::string> fallbacks;
    std::map<std::string, std::vector<std::string>> languages;
};

std::string encodeFontTable(const FontTable& table);
std::optional<FontTable> decodeFontTable(std::string_view xml);

// The table in use, read when it is first needed.
const FontTable& fontTable();
void setFontTable(FontTable table);
// The language whose fallbacks come first; none for an empty code or one the table does not list.
void setFontLanguage(const std::string& code);
// The files to try for a character that a font lacks, in order.
const std::vector<std::string>& fallbacksInUse();
// Whether the table lists the name.
bool hasFont(const std::string& name);

}  // namespace engine
