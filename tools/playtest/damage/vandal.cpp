/*
 * Turns a seed into damage to the stored values, the rows of the services file and the bytes of
 * other files. Each choice is drawn from the one generator, so the same seed, calls and input give
 * the same damage, and one more or one fewer draw changes what follows. The percentage drawn in
 * the constructor sets how often strikes() says yes, for the store and the services file here and
 * for callers that ask it themselves. Damage to files is logged with its path, and damage to the
 * store with key and value, so that a failing run can be traced.
 */
#include "playtest/damage/vandal.h"

#include <climits>
#include <cmath>
#include <map>

#include "engine/core/format.h"
#include "engine/gfx/image.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/sqlite.h"
#include "engine/io/store.h"
#include "playtest/damage/hostile_files.h"
#include "playtest/session.h"

using namespace engine;

namespace playtest {
namespace {

// One of these is drawn for the whole life of a Vandal, so some seeds damage little and others
// half of what they meet.
constexpr int kPercents[] = {3, 8, 20, 50};
// Thousands of times deeper than any file of the game, and deep enough to overflow a reader that recurses.
constexpr int kDeepNesting = 30'000;
// Entries are drawn evenly, so the repeated -1 comes up twice in 16 draws on average. The limits
// of both widths are here to overflow sums and narrowing conversions.
constexpr std::int64_t kBadIntegers[] = {-1,        -1,        -7,      -100'000, 0,           2,
                                         7,         50,        INT_MIN, INT_MAX,  INT_MAX - 1, 1'000'000'000,
                                         INT64_MIN, INT64_MAX, 1000,    100'000};
constexpr double kBadReals[] = {0.5, -2.5, 1e12, -1e300, INFINITY};
// Among them are an empty text, a number stored as text, printf directives and bytes that are not
// valid UTF-8.
constexpr const char* kBadTexts[] = {"", "-1", "twelve", "%s%n%d", "\xff\xc3(\xe2\x82", ",,x,"};
// Put in place of numbers in markup, so a fraction or an exponent can land where an integer is
// read.
constexpr const char* kBadNumerals[] = {"0", "-1", "999999999", "-999999999", "1e30", "0.0000001"};
// Texts that a translator's slip or a cut file could leave, each still well-formed markup.
constexpr const char* kBadStrings[] = {
    "",  "%s%n%d%99$s",       "\xff\xc3(\xe2\x82", "\xe2\x80\xae\xcc\x81\xcc\x81", "&amp;&lt;x", "\n\n\n\n\n\n",
    "%", "%1$s %1$d %2$.999f"};

// Each statement sets one column of a table's Nth row.
struct Column {
    // `key` is the list of columns that tells one row from another, and `name` is the column that
    // gets the bad value. All three are pasted into the statement, so they have to be plain SQL
    // names.
    const char* table;
    const char* key;
    const char* name;
};

constexpr Column kServiceColumns[] = {
    {"documents", "user, name, key", "value"},
    {"fields", "collection, id, field", "value"},
    {"stamps", "collection, id", "revision"},
    {"messages", "moment", "text"},
    {"messages", "moment", "sender"},
    {"accounts", "id", "photo_url"},
    {"clock", "rowid", "revision"},
    {"clock", "rowid", "moment"},
    {"versions", "rowid", "version"},
};

// "ItemLevel_3_12" is one of the family "ItemLevel__".
std::string familyOf(std::string key) {
    // Only digits go, so the underscores still tell apart families with a different count of
    // numbers in their keys.
    std::erase_if(key, [](char c) { return c >= '0' && c <= '9'; });
    return key;
}

// A value that holds none of the three kinds becomes an empty text.
std::string textOf(const StoreValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value)) return format("%g", *real);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "";
}

// The key is removed first, so a value that holds none of the three kinds leaves it missing.
void put(const std::string& key, const StoreValue& value) {
    store().remove(key);
    if (const auto* integer = std::get_if<std::int64_t>(&value)) store().setInt64(key, *integer);
    if (const auto* real = std::get_if<double>(&value)) store().setDouble(key, *real);
    if (const auto* text = std::get_if<std::string>(&value)) store().setString(key, *text);
}

}  // namespace

// pick() draws from random_, so random_ has to be declared before percent_ in the class: members
// are initialised in the order of their declaration.
Vandal::Vandal(std::uint64_t seed) : random_(seed), percent_(pick(kPercents)) {}

StoreValue Vandal::badValue() {
    // Both ends count, which makes twelve outcomes: one leaves no value, one gives a real, one a
    // text, and the other nine an integer.
    switch (random_.between(0, 11)) {
        case 0: return {};
        case 1: return pick(kBadReals);
        case 2: return pick(kBadTexts);
        default: return pick(kBadIntegers);
    }
}

// Whole families take turns, or the thousands of keys of levels and items would drown the few of the wallet.
void Vandal::damageStore() {
    std::map<std::string, std::vector<std::string>> families;
    for (const std::string& key : store().keys()) families[familyOf(key)].push_back(key);
    for (const auto& [family, keys] : families) {
        if (!strikes()) continue;
        // A struck family is damaged whole half of the time, and otherwise key by key with a
        // chance of one in four. A family of one key is always damaged and uses up no draw here.
        const bool all = keys.size() == 1 || random_.between(0, 1) == 0;
        for (const std::string& key : keys) {
            if (!all && random_.between(0, 3) != 0) continue;
            const StoreValue value = badValue();
            logInfo("damaged: %s = %s", key, textOf(value));
            session().writeOwn([&] { put(key, value); });
        }
    }
}

void Vandal::damageServices(const std::string& file) {
    if (!files::exists(file)) return;
    engine::Sqlite sql(file);
    sql.writing([&] {
        for (const auto& [table, key, name] : kServiceColumns) {
            // The numbered arguments let the table and the key appear twice. For `stamps` the
            // condition reads (collection, id) = (SELECT collection, id FROM stamps LIMIT 1 OFFSET
            // ?). OR IGNORE skips a change that would break a uniqueness constraint instead of
            // ending the run.
            const std::string change =
                format("UPDATE OR IGNORE %1$s SET %3$s = ? WHERE (%2$s) = (SELECT %2$s FROM %1$s LIMIT 1 OFFSET ?)",
                       table, key, name);
            // Counts down from the last row to 0. An empty table starts at -1 and is left alone.
            for (auto row = sql.number(format("SELECT count(*) FROM %s", table).c_str()) - 1; row >= 0; --row) {
                if (strikes()) sql.run(change.c_str(), {textOf(badValue()), row});
            }
        }
        return true;
    });
}

void Vandal::damageFile(const std::string& path) {
    // A file that is missing or empty is left as it is, so `anywhere` below has at least one
    // position to draw.
    std::string bytes = files::read(path).value_or("");
    if (bytes.empty()) return;
    const auto anywhere = [&] { return random_.between(0, static_cast<int>(bytes.size()) - 1); };
    const int way = random_.between(0, 6);
    if (way == 0) {
        // The new size is at most one less than the old, so something is always cut, down to an
        // empty file at the extreme.
        bytes.resize(anywhere());
    } else if (way == 1) {
        // An erase that would run past the end stops there.
        bytes.erase(anywhere(), random_.between(1, 200));
    } else if (way == 2) {
        // Where a file says how large its contents are.
        bytes[anywhere() % 32] = static_cast<char>(random_.bits());
    } else if (way == 6) {
        // Well formed, and far beyond what any reader takes.
        bytes = bytes.starts_with('<') ? nestedDeep(bytes, kDeepNesting) : claimingSide(bytes, kMaxImageSide);
    } else if (way == 3 || !bytes.starts_with('<')) {
        // Ways 4 and 5 also come here when the file does not begin with '<', since both look for
        // things inside markup.
        for (int count = random_.between(1, 40); count > 0; --count)
            bytes[anywhere()] = static_cast<char>(random_.bits());
    } else if (way == 4) {
        garbleNumbers(bytes);
    } else {
        garbleTexts(bytes);
    }
    logInfo("damaged in way %d: %s", way, path);
    files::write(path, bytes);
}

// Leaves the markup whole, so that the damage gets past the parser.
void Vandal::garbleNumbers(std::string& bytes) {
    constexpr const char* kDigits = "0123456789";
    for (int count = random_.between(1, 6); count > 0; --count) {
        // The search starts at least 40 bytes in, which spares the version number of an XML
        // declaration at the top.
        const size_t start = bytes.find_first_of(kDigits, random_.between(40, static_cast<int>(bytes.size())));
        if (start == std::string::npos) continue;
        // The whole run of digits and dots goes, but not a sign before it: "-12.5" can become
        // "--1". When the number reaches the end of the file, the oversized count is cut to what
        // is left.
        bytes.replace(start, bytes.find_first_not_of(".0123456789", start) - start, pick(kBadNumerals));
    }
}

// Each common text becomes a key with 40 strings, one for each language position. About one in 20
// is 5,000 letters long, to strain the layout, and the rest are drawn from kBadStrings.
void Vandal::writeTextTable(const std::string& path) {
    constexpr const char* kCommonTexts[] = {"OK",
                                            "Play",
                                            "Collect",
                                            "Upgrade",
                                            "Claim",
                                            "Continue",
                                            "%s joined the team",
                                            "Leader %s has left the team",
                                            "Settings",
                                            "Shop"};
    constexpr int kLanguages = 40;
    std::string table = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const char* text : kCommonTexts) {
        table += format("<key>%s</key>\n<array>\n", text);
        for (int language = 0; language < kLanguages; ++language) {
            const bool long_ = random_.between(1, 20) == 1;
            // The bad string is passed as an argument, so its own percent signs reach the file
            // untouched.
            table += format("<string>%s</string>\n", long_ ? std::string(5'000, 'W') : std::string(pick(kBadStrings)));
        }
        table += "</array>\n";
    }
    table += "</dict>\n</plist>\n";
    logInfo("damaged: the translations in %s", path);
    files::remove(path);
    files::write(path, table);
}

// Replaces the contents of some strings, and makes one very long, past the parser as above.
void Vandal::garbleTexts(std::string& bytes) {
    constexpr std::string_view kOpen = "<string>";
    constexpr std::string_view kClose = "</string>";
    for (int count = random_.between(1, 12); count > 0; --count) {
        const size_t open = bytes.find(kOpen, random_.between(0, static_cast<int>(bytes.size())));
        // Without an opening tag `close` takes over npos, so the one test below covers both
        // failures.
        const size_t close = open == std::string::npos ? open : bytes.find(kClose, open);
        if (close == std::string::npos) continue;
        const size_t start = open + kOpen.size();
        // The very long text comes in the last round, so no later round can replace it. A round
        // that finds no string changes nothing.
        const std::string text = count == 1 ? std::string(20'000, 'W') : pick(kBadStrings);
        bytes.replace(start, close - start, text);
    }
}

}  // namespace playtest
