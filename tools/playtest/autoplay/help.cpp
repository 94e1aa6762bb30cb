/*
 * Puts the help that a won shift took into the words that end its result line, reads those words
 * back, and checks a written list of shifts against the help that they turned out to need.
 * verdict() and helpIn() build and parse from the same constants, so new wording reaches both at
 * once, but result lines that already hold the old words are then no longer understood.
 */
#include "playtest/autoplay/help.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "state/level_state.h"

namespace playtest {
namespace {

constexpr std::string_view kWon = "won";
constexpr std::string_view kWith = " with ";
constexpr std::string_view kBoosters = "boosters";
constexpr std::string_view kAnd = " and ";
// The verdict stands after the last wide gap of a result line.
constexpr std::string_view kGap = "  ";
// secondChanceExtra() picks by position, so the time must stay first.
constexpr const char* kExtras[] = {"extra time", "extra customers"};

// Gives an empty string for help with neither part, so verdict() deals with that case before it
// calls.
std::string whatItTook(const Help& help) {
    if (!help.boosters) return help.extra;
    return std::string(kBoosters) + (help.extra.empty() ? "" : std::string(kAnd) + help.extra);
}

}  // namespace

std::string secondChanceExtra() {
    return kExtras[goalKind(kLimit) == kGoalTime ? 0 : 1];
}

std::string verdict(const Help& help) {
    return help == Help{} ? std::string(kWon) : std::string(kWon) + std::string(kWith) + whatItTook(help);
}

std::optional<Help> helpIn(std::string_view line) {
    // The search from the end finds the last two spaces, so a wider gap leaves no space in front
    // of the verdict.
    const auto gap = line.rfind(kGap);
    if (gap == std::string_view::npos) return std::nullopt;
    std::string_view said = line.substr(gap + kGap.size());
    if (said == kWon) return Help{};
    if (!said.starts_with(std::string(kWon) + std::string(kWith))) return std::nullopt;
    said.remove_prefix(kWon.size() + kWith.size());

    Help help;
    if (said.starts_with(kBoosters)) {
        help.boosters = true;
        said.remove_prefix(kBoosters.size());
        if (said.empty()) return help;
        if (!said.starts_with(kAnd)) return std::nullopt;
        said.remove_prefix(kAnd.size());
    }
    for (const char* extra : kExtras) {
        if (said == extra) help.extra = extra;
    }
    // Words that match no extra end up here, as does "won with boosters and " with nothing after
    // it.
    if (help.extra.empty()) return std::nullopt;
    return help;
}

// Strikes each shift that the list has right from `helped`, a copy of the caller's map. A shift
// listed twice is therefore refused at its second line, and whatever remains at the end is missing
// from the list.
std::optional<std::string> listFault(std::istream& list, const std::string& listName, int truck,
                                     std::map<std::string, Help> helped) {
    for (std::string line; std::getline(list, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::istringstream head(line.substr(0, colon));
        std::vector<std::string> words;
        for (std::string word; head >> word;) words.push_back(word);
        if (words.size() < 3 || words[0] != std::to_string(truck)) continue;

        const std::string name = words[0] + " " + words[1] + " " + words[2];
        std::string mark;
        // "3 2 1 extra time: ..." gives the name "3 2 1" and the mark "extra time"; "3 2 1: ..."
        // leaves the mark empty.
        for (std::size_t at = 3; at < words.size(); ++at) mark += (mark.empty() ? "" : " ") + words[at];
        if (!mark.empty() && std::ranges::find(kExtras, mark) == std::end(kExtras)) {
            return name + " is marked \"" + mark + "\", which the second chance does not sell";
        }
        const auto found = helped.find(name);
        if (found == helped.end()) return name + " needs no " + (mark.empty() ? std::string(kBoosters) : mark);
        if (found->second.extra == mark) {
            helped.erase(found);
        } else if (mark.empty()) {
            return name + " needs " + found->second.extra + ", which " + listName + " does not say";
        } else {
            return name + " needs no " + mark;
        }
    }
    // The map sorts names as text, so "3 10 1" is reported before "3 2 1".
    if (helped.empty()) return std::nullopt;
    const auto& [name, help] = *helped.begin();
    return name + " needs " + whatItTook(help) + " and is not in " + listName;
}

}  // namespace playtest
