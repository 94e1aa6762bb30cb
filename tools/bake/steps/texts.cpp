// MultiLanguage.plist, from the .po files: each English text with its translations, in the order of the language ids.
// assets/text/languages.xml gives that order, and a .po file is named after its language. Languages.plist has
// the languages' own names, their codes and the rules that choose among their plural forms, in the same order. A text
// that counts ("%d Coin", "%d Coins") has an array of forms in each language's place, English's first.
#include <gettext-po.h>

#include <algorithm>
#include <regex>

#include "engine/io/plist.h"
#include "engine/text/plural_rule.h"
#include "steps.h"

namespace bake {
namespace {

using Table = std::map<std::string, engine::Plist::Array>;

// As a language's header names it: "nplurals=3; plural=(n==1 ? 0 : 1);".
struct PluralForms {
    unsigned long count = 2;
    std::string rule = "n != 1";
};
constexpr unsigned long kMostPluralForms = 6;

// The library reports through plain functions, and a fatal report must not return.
std::optional<SourceError> firstProblem;

void report(int severity, po_message_t, const char* file, size_t line, size_t, int, const char* text) {
    if (severity != PO_SEVERITY_WARNING && !firstProblem) firstProblem.emplace(file ? file : "", line, text);
    if (severity == PO_SEVERITY_FATAL_ERROR) throw *firstProblem;
}

void reportPair(int severity, po_message_t message, const char* file, size_t line, size_t column, int multiline,
                const char* text, po_message_t, const char*, size_t, size_t, int, const char*) {
    report(severity, message, file, line, column, multiline, text);
}

// The game fills a translated format with the English one's arguments, so the two must ask for the same.
std::vector<std::string> placeholders(const std::string& text) {
    static const std::regex kPlaceholder(R"(%%|%[-+0#]*\d*(\.\d+)?[hlz]*[diuxXfgecsp])");
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

// Whether the text would mislead printf, as "50% de" does where the English is a format.
bool hasStrayPercent(const std::string& text) {
    size_t accounted = 0;
    for (const auto& placeholder : placeholders(text)) accounted += std::ranges::count(placeholder, '%');
    return std::ranges::count(text, '%') != static_cast<ptrdiff_t>(accounted);
}

std::vector<std::string> readLanguages(const Bake& bake, const char* attribute) {
    std::vector<std::string> values;
    for (const Path& path : bake.sources("/languages.xml")) {
        const XmlSource list(path);
        for (const auto node : list.root().children("language")) values.emplace_back(node.attribute(attribute).value());
    }
    return values;
}

// The library keeps no lines, so the entry is looked up by the start of its text.
size_t lineOf(const Path& path, const std::string& english) {
    const std::string text = readFile(path);
    const size_t at = text.find("msgid \"" + english.substr(0, std::min<size_t>(english.find_first_of("\n\""), 60)));
    return at == std::string::npos ? 1 : 1 + std::count(text.begin(), text.begin() + at, '\n');
}

void checkPlaceholders(const Path& path, const std::string& english, const std::string& translated) {
    const auto wanted = placeholders(english);
    if (wanted != placeholders(translated) ||
        (!wanted.empty() && hasStrayPercent(translated) && !hasStrayPercent(english))) {
        throw SourceError(path, lineOf(path, english), "the placeholders differ from those of \"" + english + '"');
    }
}

// From the header's "Plural-Forms" field, which every translation must have and the game must be able to follow.
PluralForms pluralForms(const Path& path, po_file_t file) {
    const char* header = po_file_domain_header(file, nullptr);
    const std::unique_ptr<char, decltype(&free)> field(header ? po_header_field(header, "Plural-Forms") : nullptr,
                                                       free);
    static const std::regex kField(R"(^\s*nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*([^;]*?)\s*;?\s*$)");
    std::cmatch match;
    if (!field || !std::regex_match(field.get(), match, kField)) {
        throw SourceError(path, 1, "its header gives no \"Plural-Forms: nplurals=N; plural=RULE;\"");
    }
    PluralForms forms{std::stoul(match[1].str()), match[2].str()};
    const auto rule = engine::PluralRule::parse(forms.rule);
    if (forms.count < 1 || forms.count > kMostPluralForms || !rule) {
        throw SourceError(path, 1, "its plural forms are no rule the game can follow: " + std::string(field.get()));
    }
    for (unsigned long count = 0; count < 1000; ++count) {
        if (rule->form(count) >= forms.count) {
            throw SourceError(path, 1, "its plural rule gives " + std::to_string(count) + " a form it has not");
        }
    }
    return forms;
}

PluralForms addTranslations(Table& table, const Path& path, size_t language, size_t languages) {
    static const po_xerror_handler kHandler{report, reportPair};
    firstProblem.reset();
    const std::unique_ptr<po_file, decltype(&po_file_free)> file(po_file_read(path.c_str(), &kHandler), po_file_free);
    if (firstProblem) throw *firstProblem;
    if (!file) throw Error("cannot read " + path.string());
    const PluralForms forms = pluralForms(path, file.get());

    const std::unique_ptr<struct po_message_iterator, decltype(&po_message_iterator_free)> messages(
        po_message_iterator(file.get(), nullptr), po_message_iterator_free);
    while (po_message_t message = po_next_message(messages.get())) {
        const std::string english = po_message_msgid(message);
        if (english.empty() || po_message_is_fuzzy(message) || po_message_is_obsolete(message)) continue;
        // A text with a context of its own is looked up as the game's phraseIn writes it, and shown untranslated
        // without it.
        const char* context = po_message_msgctxt(message);
        const std::string key = context ? std::string(context) + '\004' + english : english;
        const char* const englishPlural = po_message_msgid_plural(message);
        if (!englishPlural) {
            const std::string translated = po_message_msgstr(message);
            if (translated.empty()) continue;
            checkPlaceholders(path, english, translated);
            table.try_emplace(key, languages, english).first->second[language] = translated;
            continue;
        }
        engine::Plist::Array translated;
        for (int form = 0; const char* text = po_message_msgstr_plural(message, form); ++form) {
            if (*text) checkPlaceholders(path, english, text);
            translated.emplace_back(text);
        }
        if (std::ranges::all_of(translated, [](const engine::Plist& text) { return text.asString().empty(); }))
            continue;
        if (translated.size() != forms.count ||
            std::ranges::any_of(translated, [](const engine::Plist& text) { return text.asString().empty(); })) {
            throw SourceError(path, lineOf(path, english),
                              "\"" + english + "\" needs all " + std::to_string(forms.count) + " plural forms");
        }
        // A language without the forms reads English's.
        auto& texts = table.try_emplace(key, languages, engine::Plist::Array()).first->second;
        texts[0] = engine::Plist::Array{english, englishPlural};
        texts[language] = std::move(translated);
    }
    return forms;
}

struct Texts {
    Table table;
    std::vector<PluralForms> plurals;  // by language; English's and any untranslated language's are English's
};

Texts readTexts(const std::vector<Path>& paths, const std::vector<std::string>& languages) {
    Texts texts{{}, std::vector<PluralForms>(languages.size())};
    for (const Path& path : paths) {
        const auto language = std::ranges::find(languages, path.stem().string());
        if (language == languages.end()) throw SourceError(path, 1, "its name is no code of languages.xml");
        const size_t id = language - languages.begin();
        texts.plurals[id] = addTranslations(texts.table, path, id, languages.size());
    }
    return texts;
}

}  // namespace

void bakeTexts(Bake& bake) {
    const auto names = readLanguages(bake, "name");
    const auto languages = readLanguages(bake, "code");
    const auto paths = bake.sources(".po");
    Key key("texts 2");
    for (const auto& code : languages) key.add(code);
    for (const Path& path : paths) key.add(path.stem().string()).add(readFile(path));

    // Both files come of one reading, which runs only when either is missing.
    std::optional<Texts> texts;
    const auto read = [&]() -> const Texts& {
        if (!texts) texts = readTexts(paths, languages);
        return *texts;
    };
    bake.output("MultiLanguage.plist", key, [&] {
        engine::Plist::Dictionary entries;
        for (const auto& [english, translations] : read().table) entries[english] = translations;
        return engine::Plist(std::move(entries)).toXml();
    });
    Key listKey = key;
    for (const auto& name : names) listKey.add(name);
    bake.output("Languages.plist", listKey.add("languages"), [&] {
        engine::Plist::Array rules;
        for (const PluralForms& forms : read().plurals) rules.emplace_back(forms.rule);
        const engine::Plist::Dictionary list{{"names", engine::Plist::Array(names.begin(), names.end())},
                                             {"codes", engine::Plist::Array(languages.begin(), languages.end())},
                                             {"plurals", std::move(rules)}};
        return engine::Plist(list).toXml();
    });
}

}  // namespace bake
