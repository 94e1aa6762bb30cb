// MultiLanguage.plist, from the .po files: each English text with its translations, in the order of the language ids.
// assets/text/languages.xml gives that order, and a .po file is named after its language. Languages.plist has
// the languages' own names and their codes, in the same order.
#include <gettext-po.h>

#include <algorithm>
#include <regex>

#include "engine/io/plist.h"
#include "steps.h"

namespace bake {
namespace {

using Table = std::map<std::string, std::vector<std::string>>;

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

void addTranslations(Table& table, const Path& path, size_t language, size_t languages) {
    static const po_xerror_handler kHandler{report, reportPair};
    firstProblem.reset();
    const std::unique_ptr<po_file, decltype(&po_file_free)> file(po_file_read(path.c_str(), &kHandler), po_file_free);
    if (firstProblem) throw *firstProblem;
    if (!file) throw Error("cannot read " + path.string());

    const std::unique_ptr<struct po_message_iterator, decltype(&po_message_iterator_free)> messages(
        po_message_iterator(file.get(), nullptr), po_message_iterator_free);
    while (po_message_t message = po_next_message(messages.get())) {
        const std::string english = po_message_msgid(message);
        const std::string translated = po_message_msgstr(message);
        if (english.empty() || translated.empty() || po_message_is_fuzzy(message) || po_message_is_obsolete(message)) {
            continue;
        }
        const auto wanted = placeholders(english);
        if (wanted != placeholders(translated) ||
            (!wanted.empty() && hasStrayPercent(translated) && !hasStrayPercent(english))) {
            throw SourceError(path, lineOf(path, english), "the placeholders differ from those of \"" + english + '"');
        }
        // A text with a context of its own is looked up as the game's phraseIn writes it, and shown untranslated
        // without it.
        const char* context = po_message_msgctxt(message);
        const std::string key = context ? std::string(context) + '\004' + english : english;
        table.try_emplace(key, languages, english).first->second[language] = translated;
    }
}

std::string textTable(const std::vector<Path>& paths, const std::vector<std::string>& languages) {
    Table table;
    for (const Path& path : paths) {
        const auto language = std::ranges::find(languages, path.stem().string());
        if (language == languages.end()) throw SourceError(path, 1, "its name is no code of languages.xml");
        addTranslations(table, path, language - languages.begin(), languages.size());
    }
    engine::Plist::Dictionary entries;
    for (const auto& [english, texts] : table) entries[english] = engine::Plist::Array(texts.begin(), texts.end());
    return engine::Plist(std::move(entries)).toXml();
}

}  // namespace

void bakeTexts(Bake& bake) {
    const auto names = readLanguages(bake, "name");
    const auto languages = readLanguages(bake, "code");
    const engine::Plist::Dictionary list{{"names", engine::Plist::Array(names.begin(), names.end())},
                                         {"codes", engine::Plist::Array(languages.begin(), languages.end())}};
    bake.output("Languages.plist", engine::Plist(list).toXml());

    const auto paths = bake.sources(".po");
    Key key("texts 1");
    for (const auto& code : languages) key.add(code);
    for (const Path& path : paths) key.add(path.stem().string()).add(readFile(path));
    bake.output("MultiLanguage.plist", key, [&] { return textTable(paths, languages); });
}

}  // namespace bake
