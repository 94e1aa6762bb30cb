// Texts are written in English in the code and looked up in the text table when a label is made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The chosen language: the column of the text table, 0 for English. loadLanguage and selectLanguage set it.
extern const int& LanguageID;
void selectLanguage(int language);

// The translation, or the text itself when the table has none. Translate a format first, then fill it.
std::string MultiLanguage(std::string_view text);

// The form of a counted text that the chosen language gives `count`: "%d Coin" for 1 and "%d Coins" for 8 in English,
// each of Russian's three forms by its rule. Fill the form with the count after.
std::string MultiLanguagePlural(std::string_view one, std::string_view other, long count);

// Marks a text that is translated later (in a table, or by the function it is passed to), for the text extractor.
constexpr const char* phrase(const char* text) {
    return text;
}

// Marks a text whose English word means something else elsewhere, and so has translations of its own: "Boiler" for a
// curry pot beside "Boiler" for a chocolate bowl. It stands for CONTEXT, \004, TEXT, which is shown as TEXT wherever no
// translation is chosen.
#define phraseIn(context, text) (context "\004" text)

// A text as it is shown untranslated: without the context that phraseIn gave it.
std::string_view withoutContext(std::string_view text);

// The size of a download in the chosen language's number form: "27.3 MB", "27,3 MB".
std::string downloadSizeText(float megabytes);

// Each language's name in its own script, by id.
const std::vector<std::string>& languageNames();

// Stores the choice; the caller selects it.
void SetMultilanguage(int language);
// Reads the text table and the stored choice.
void loadLanguage();
// Reads the text table and takes the language with that id, or English; stores nothing.
void loadLanguage(int language);
// The key under which the choice is stored.
inline constexpr const char* kLanguageKey = "HLanguageID";
