/*
 * Translates by English text: a table keyed by that text gives an array indexed by LanguageID, and
 * a missing or empty translation falls back to the English. loadLanguage() fills the table, the
 * names and the codes, so it has to run before the lookups can find anything.
 */
#include "foundation/language.h"

#include "engine/io/plist.h"
#include "engine/text/font_table.h"
#include "engine/text/numbers.h"
#include "foundation/stored.h"

using namespace engine;

namespace {

constexpr const char* kLanguageKey = "HLanguageID";

// From each English text to the array of its translations.
Plist towerPositions;
std::vector<std::string> names;
std::vector<std::string> codes;

// The empty string is static because a reference to it is returned; a number outside the codes,
// such as -1, gets it.
const std::string& codeOf(int language) {
    static const std::string kNone;
    return language >= 0 && language < std::ssize(codes) ? codes[language] : kNone;
}

// Han characters take the forms of the chosen language.
void useFontsOf(int language) {
    setFontLanguage(codeOf(language));
}

}  // namespace

std::string MultiLanguage(std::string_view text) {
    // The table is asked with the context still in the text; only the English fallback drops it.
    const Plist::Array& translations = towerPositions[text].asArray();
    const bool known = LanguageID >= 0 && LanguageID < std::ssize(translations);
    return known && !translations[LanguageID].asString().empty() ? translations[LanguageID].asString()
                                                                 : std::string(withoutContext(text));
}

std::string_view withoutContext(std::string_view text) {
    const size_t mark = text.find('\004');
    // Everything up to the mark is dropped, so a context, the mark and "Open" give "Open". The
    // result is a view into the caller's text and lives no longer than that.
    return mark == std::string_view::npos ? text : text.substr(mark + 1);
}

std::string downloadSizeText(float megabytes) {
    return megabytesText(megabytes, codeOf(LanguageID));
}

const std::vector<std::string>& languageNames() {
    return names;
}

void SetMultilanguage(int language) {
    saveInt(kLanguageKey, language);
    useFontsOf(language);
}

void loadLanguage() {
    towerPositions = Plist::load("MultiLanguage.plist");
    const Plist languages = Plist::load("Languages.plist");
    names.clear();
    codes.clear();
    for (const Plist& name : languages["names"].asArray()) names.emplace_back(name.asString());
    for (const Plist& code : languages["codes"].asArray()) codes.emplace_back(code.asString());
    const int chosen = store().getInt(kLanguageKey);
    // A stored choice past the last name, or below 0, becomes language 0.
    LanguageID = chosen > 0 && chosen < std::ssize(names) ? chosen : 0;
    useFontsOf(LanguageID);
}
