/*
 * Loads the text table and language lists, then answers lookups by the English text and the chosen
 * language's id. Changing the language takes two calls: SetMultilanguage stores it and switches
 * the fonts, and selectLanguage makes the lookups use it. loadLanguage does the selecting and the
 * fonts itself.
 */
#include "state/language.h"

#include "engine/io/plist.h"
#include "engine/text/font_table.h"
#include "engine/text/numbers.h"
#include "engine/text/plural_rule.h"
#include "state/stored.h"

using namespace engine;

namespace {

int chosenLanguage = 0;

// From each English text to the array of its translations.
Plist towerPositions;
// These three lists are indexed by language id, so their order in Languages.plist must agree.
std::vector<std::string> names;
std::vector<std::string> codes;
std::vector<PluralRule> pluralRules;

const std::string& codeOf(int language) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    return language >= 0 && language < std::ssize(codes) ? codes[language] : kNone;
}

// Han characters take the forms of the chosen language.
void useFontsOf(int language) {
    setFontLanguage(codeOf(language));
}

}  // namespace

const int& LanguageID = chosenLanguage;

void selectLanguage(int language) {
    chosenLanguage = language;
}

std::string MultiLanguage(std::string_view text) {
    const Plist::Array& translations = towerPositions[text].asArray();
    // The column may be absent or empty; both fall back to the English text without its context.
    const bool known = LanguageID >= 0 && LanguageID < std::ssize(translations);
    return known && !translations[LanguageID].asString().empty() ? translations[LanguageID].asString()
                                                                 : std::string(withoutContext(text));
}

std::string_view withoutContext(std::string_view text) {
    const size_t mark = text.find('\004');
    return mark == std::string_view::npos ? text : text.substr(mark + 1);
}

std::string MultiLanguagePlural(std::string_view one, std::string_view other, long count) {
    // Negated as unsigned, since the smallest long has no positive counterpart.
    const unsigned long n = count < 0 ? -static_cast<unsigned long>(count) : count;
    const Plist::Array& translations = towerPositions[one].asArray();
    // English skips the table and takes the default rule at the end, as does a language without a
    // rule or forms.
    if (LanguageID > 0 && LanguageID < std::ssize(translations) && LanguageID < std::ssize(pluralRules)) {
        const Plist::Array& forms = translations[LanguageID].asArray();
        if (!forms.empty())
            return forms[std::min<unsigned long>(pluralRules[LanguageID].form(n), forms.size() - 1)].asString();
    }
    return std::string(PluralRule().form(n) == 0 ? one : other);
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
    loadLanguage(store().getInt(kLanguageKey));
}

void loadLanguage(int language) {
    towerPositions = Plist::load("MultiLanguage.plist");
    const Plist languages = Plist::load("Languages.plist");
    // Emptied first, so that loading again does not append a second set of languages.
    names.clear();
    codes.clear();
    for (const Plist& name : languages["names"].asArray()) names.emplace_back(name.asString());
    for (const Plist& code : languages["codes"].asArray()) codes.emplace_back(code.asString());
    pluralRules.clear();
    for (const Plist& rule : languages["plurals"].asArray()) {
        // A rule that cannot be parsed still takes its place as the default rule; skipping it
        // would shift the rules of the languages after it.
        pluralRules.push_back(PluralRule::parse(rule.asString()).value_or(PluralRule()));
    }
    // An id outside the list of names becomes 0, English.
    chosenLanguage = language > 0 && language < std::ssize(names) ? language : 0;
    useFontsOf(LanguageID);
}
