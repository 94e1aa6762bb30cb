// Steps that check what another step prints.
#include <algorithm>

#include "engine/core/format.h"
#include "playtest/driver.h"
#include "playtest/registry.h"

using engine::format;

namespace playtest {
namespace {

// Seconds that "until" waits when the script names no time of its own.
constexpr double kDefaultPatience = 30;

// "STEP = VALUE" holds when one of the step's lines is VALUE, "STEP != VALUE" when none is.
class Expectation {
public:
    explicit Expectation(const Words& words) : words_(words) {
        while (words.has(sign_) && words[sign_] != "=" && words[sign_] != "!=") ++sign_;
        // Without a sign the scan stops at the word count, so this one test catches a missing sign
        // as well as a missing value. In "station 3 = empty" the sign is word 2, the step "station
        // 3" and the value "empty".
        if (sign_ == 0 || !words.has(sign_ + 1)) throw BadUsage("an expectation is STEP = VALUE or STEP != VALUE");
    }

    int valueWords() const { return words_.size() - sign_ - 1; }

    // Runs the step anew on each call, side effects included, and keeps its lines for failure(). A
    // step that prints nothing fails "=" and satisfies "!=".
    bool holds() {
        lines_ = capture([this] { dispatch(Steps::all(), words_.slice(0, sign_)); });
        const bool found = std::ranges::find(lines_, words_.from(sign_ + 1).joined()) != lines_.end();
        return found == (words_[sign_] == "=");
    }

    Failure failure() const {
        std::string printed = lines_.empty() ? " nothing" : "";
        for (const auto& line : lines_) printed += "\n    " + line;
        return Failure(format("expected %s, but it printed%s", words_.joined(), printed));
    }

private:
    Words words_;
    int sign_ = 0;
    std::vector<std::string> lines_;
};

void expect(const Words& words) {
    Expectation expectation(words);
    if (!expectation.holds()) throw expectation.failure();
}

void until(const Words& words) {
    const int last = words.size() - 1;
    // The last word is a time only if it is numeric and another value word stands before it.
    // "until station 3 = 502" waits for 502, while "= 502 5" waits five seconds for it. A value of
    // several words that ends in a number therefore needs its seconds spelled out.
    const bool timed =
        Expectation(words).valueWords() > 1 && words[last].find_first_not_of("0123456789.") == std::string::npos;
    Expectation expectation(timed ? words.slice(0, last) : words);
    if (!waitUntil([&] { return expectation.holds(); }, timed ? words.number(last) : kDefaultPatience)) {
        throw expectation.failure();
    }
}

// The expectation holds on this frame and on every frame for SECONDS after it: a motion followed frame by frame.
void during(const Words& words) {
    Expectation expectation(words.from(1));
    // The condition is turned round: true means that the expectation broke, and running out of
    // time is the success.
    const bool broke = waitUntil([&] { return !expectation.holds(); }, words.number(0));
    if (broke) throw expectation.failure();
}

const Steps kSteps{
    {"expect", "STEP... = VALUE", "fails unless a line of the step is VALUE; with != if one is", expect},
    {"until", "STEP... = VALUE [SECONDS]", "runs the game until that holds, for 30 seconds at most by default", until},
    {"during", "SECONDS STEP... = VALUE",
     "runs the game that long, and fails on the first frame where that does not hold", during},
};

}  // namespace
}  // namespace playtest
