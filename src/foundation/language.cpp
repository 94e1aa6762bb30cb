#include "foundation/language.h"

#include "engine/io/plist.h"
#include "foundation/stored.h"

using namespace engine;

namespace {

constexpr const char* kLanguageKey = "HLanguageID";

// From each English text to the array of its translations.
Plist towerPositions;
std::vector<std::string> names;

}  // namespace

std::string MultiLanguage(std::string_view text) {
    const Plist::Array& translations = towerPositions[text].asArray();
    const bool known = LanguageID >= 0 && LanguageID < std::ssize(translations);
    return known && !translations[LanguageID].asString().empty() ? translations[LanguageID].asString()
                                                                 : std::string(text);
}

const std::vector<std::string>& languageNames() {
    return names;
}

void SetMultilanguage(int language) {
    saveInt(kLanguageKey, language);
}

void loadLanguage() {
    towerPositions = Plist::load("MultiLanguage.plist");
    const Plist languages = Plist::load("Languages.plist");
    names.clear();
    for (const Plist& name : languages.asArray()) names.emplace_back(name.asString());
    const int chosen = store().getInt(kLanguageKey);
    LanguageID = chosen > 0 && chosen < std::ssize(names) ? chosen : 0;
}
