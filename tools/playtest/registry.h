// The steps of scripts, the commands of the program and the tours of `assets`. Each room lists its own in files of
// its own, and nothing else needs to know of them:
//
//   const Steps kSteps{
//       {"coins", "AMOUNT [BONUS]", "sets the wallet", [](const Words& words) { setCoins(words.integer(0)); }},
//   };
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace playtest {

// The words after the name of a step or command. One that is absent or of the wrong kind throws BadUsage.
class Words {
public:
    explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}

    int size() const { return static_cast<int>(words_.size()); }
    bool has(int index) const { return index < size(); }
    const std::string& operator[](int index) const;
    int integer(int index) const;
    double number(int index) const;
    engine::Vec2 point(int index) const { return {number(index), number(index + 1)}; }
    // How many digits after the point a step that prints numbers is asked for, by its word at `index`: none when it
    // is absent, to whole points.
    int digits(int index, std::string_view step) const;

    // From `first` up to, but not including, `end`.
    Words slice(int first, int end) const;
    Words from(int first) const { return slice(first, size()); }
    const std::vector<std::string>& all() const { return words_; }
    std::string joined() const;

private:
    std::vector<std::string> words_;
};

struct Verb {
    std::string name;
    // The words it takes, which are counted for it: "R [L [S]]", or "TEXT..." for any number more.
    std::string usage;
    std::string summary;
    // Prints through `print` and fails by throwing Failure. A command makes its own Session, or several.
    std::function<void(const Words&)> run;
};

using Verbs = std::map<std::string, Verb>;

// Finds the verb that the first word names, checks the number of the others and runs it.
void dispatch(const Verbs& verbs, const Words& words);

struct Steps {
    Steps(std::initializer_list<Verb> steps);
    static Verbs& all();
};

struct Commands {
    Commands(std::initializer_list<Verb> commands);
    static Verbs& all();
};

// A visit to some screens, so that they ask for their assets. It runs in a process of its own, in a new Session that
// it launches itself.
struct Tour {
    Tour(std::string name, std::function<void()> run) : name(std::move(name)), run(std::move(run)) {}
    Tour(std::string name, std::string script);

    std::string name;
    std::function<void()> run;
};

struct Tours {
    Tours(std::vector<Tour> tours);
    static std::vector<Tour>& all();
};

// One line of results: to standard output, or to whoever captures it.
void print(std::string line);
void print(const std::vector<std::string>& lines);
std::vector<std::string> capture(const std::function<void()>& work);

}  // namespace playtest
