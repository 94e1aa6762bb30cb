/*
 * Keeps the tables of steps, commands and tours, and runs a verb by its name. Objects such as
 * kSteps enter their verbs from their constructors, before main when they are globals. Each table
 * is a static inside all(), so it exists by the first entry, whichever file is initialised first.
 * dispatch checks the number of words against the usage text, while their kinds are checked only
 * when the verb asks Words for them. What verbs print goes to standard output or to the innermost
 * capture.
 */
#include "playtest/registry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/format.h"
#include "playtest/script.h"
#include "playtest/session.h"

using engine::format;

namespace playtest {
namespace {

// Null means standard output. Otherwise it points at the lines of a capture() that is still
// running.
std::vector<std::string>* captured = nullptr;

template <class Number>
Number parse(const std::string& word, const char* kind) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so the whole word must be consumed:
    // "12x" is refused. It also reads "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw BadUsage(format("\"%s\" is not %s", word, kind));
    }
    return value;
}

bool fitsUsage(const std::string& usage, int count) {
    const Words wanted = splitWords(usage);
    // What stands before the first bracket is required. "AMOUNT [BONUS]" needs one word and takes
    // two at most; "TEXT..." needs one and has no upper limit. The usage text is thus a rule, not
    // just help.
    const auto required = splitWords(usage.substr(0, usage.find('['))).size();
    return count >= required && (count <= wanted.size() || usage.find("...") != std::string::npos);
}

void enrol(Verbs& verbs, std::initializer_list<Verb> added) {
    for (const Verb& verb : added) {
        // emplace keeps the entry that is there, so a second verb of the same name would otherwise
        // vanish silently.
        if (!verbs.emplace(verb.name, verb).second) throw std::logic_error(verb.name + " is registered twice");
    }
}

}  // namespace

const std::string& Words::operator[](int index) const {
    if (!has(index)) throw BadUsage("a word is missing");
    return words_[index];
}

int Words::integer(int index) const {
    return parse<int>((*this)[index], "a whole number");
}

double Words::number(int index) const {
    return parse<double>((*this)[index], "a number");
}

int Words::digits(int index, std::string_view step) const {
    constexpr int kMostDigits = 4;
    const int asked = has(index) ? integer(index) : 0;
    if (asked < 0 || asked > kMostDigits) {
        throw BadUsage(engine::format("%s prints 0 to %d digits", std::string(step), kMostDigits));
    }
    return asked;
}

Words Words::slice(int first, int end) const {
    // Both ends are clamped, so a range past the last word is empty rather than an error: from(1)
    // of a lone name gives no words.
    end = std::min(end, size());
    return Words({words_.begin() + std::min(first, end), words_.begin() + end});
}

std::string Words::joined() const {
    std::string text;
    for (int i = 0; i < size(); ++i) text += (i > 0 ? " " : "") + words_[i];
    return text;
}

void dispatch(const Verbs& verbs, const Words& words) {
    const auto found = verbs.find(words[0]);
    if (found == verbs.end()) throw BadUsage(format("\"%s\" is unknown; see playtest --help", words[0]));
    const Verb& verb = found->second;
    // The name itself is not counted.
    if (!fitsUsage(verb.usage, words.size() - 1)) throw BadUsage(format("usage: %s %s", verb.name, verb.usage));
    verb.run(words.from(1));
}

Steps::Steps(std::initializer_list<Verb> steps) {
    enrol(all(), steps);
}

Verbs& Steps::all() {
    static Verbs steps;
    return steps;
}

Commands::Commands(std::initializer_list<Verb> commands) {
    enrol(all(), commands);
}

Verbs& Commands::all() {
    static Verbs commands;
    return commands;
}

// The script is held by value, as the tour runs long after this constructor. The lines that play()
// returns are dropped.
Tour::Tour(std::string name, std::string script) : Tour(std::move(name), [script] { play(script); }) {}

Tours::Tours(std::vector<Tour> tours) {
    all().insert(all().end(), tours.begin(), tours.end());
}

std::vector<Tour>& Tours::all() {
    static std::vector<Tour> tours;
    return tours;
}

void print(std::string line) {
    if (captured) return captured->push_back(std::move(line));
    std::puts(line.c_str());
    // Each line goes out at once, so a crash later in the run does not take it along.
    std::fflush(stdout);
}

void print(const std::vector<std::string>& lines) {
    for (const auto& line : lines) print(line);
}

std::vector<std::string> capture(const std::function<void()>& work) {
    struct Redirect {
        std::vector<std::string> lines;
        std::vector<std::string>* outer = std::exchange(captured, &lines);
        // Puts the outer target back even when the work throws, which also lets captures nest.
        ~Redirect() { captured = outer; }
    } redirect;
    work();
    return redirect.lines;
}

}  // namespace playtest
