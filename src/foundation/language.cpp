#include "foundation/language.h"

#include "engine/io/plist.h"
#include "foundation/stored.h"

using namespace engine;

namespace {

constexpr const char* kLanguageKey = "HLanguageID";

// From each English text to the array of its translations.
Plist towerPositions;

}  // namespace

std::string MultiLanguage(std::string_view text) {
    const Plist::Array& translations = towerPositions[text].asArray();
    const bool known = LanguageID >= 0 && LanguageID < std::ssize(translations);
    return known && !translations[LanguageID].asString().empty() ? translations[LanguageID].asString()
                                                                 : std::string(text);
}

void SetMultilanguage(int language) {
    saveInt(kLanguageKey, language);
}

void loadLanguage() {
    towerPositions = Plist::load("MultiLanguage.plist");
    LanguageID = store().getInt(kLanguageKey);
}
