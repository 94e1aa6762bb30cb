#include "online/paid_edits.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <vector>

#include "engine/core/whole_number.h"
#include "engine/io/store.h"
#include "online/bridge.h"
#include "online/data_save.h"
#include "state/wallet.h"

using namespace engine;

namespace {

constexpr std::string_view kNotePrefix = "PaidEdit_";
// Far beyond any price or reward; a note beyond it was not written by the game, and is dropped.
constexpr int kMostTaken = 1'000'000;
// Looked up at one sign-in.
constexpr size_t kMostLookedUp = 64;

// The marks of this run that wait for their answer, and the one about to be sent.
std::set<std::string> awaited;
std::string unsent;
std::shared_ptr<const bool> unsentGivenUp;

std::string noteKey(const std::string& mark) {
    return std::string(kNotePrefix) + mark;
}

// Marks are shared by every game on the machine, whatever its seed.
std::string newMark() {
    static std::mt19937_64 marks{(std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}()};
    return fmt::format("{:016X}", marks());
}

void give(int amount, void (*add)(int), void (*take)(int)) {
    if (amount > 0) add(amount);
    if (amount < 0) take(-amount);
}

void takeHearts(int amount) {
    DECHearts(amount, true);
}

void apply(const std::string& note) {
    std::vector<int> amounts;
    for (size_t start = 0; start <= note.size() && amounts.size() < 3;) {
        const size_t end = std::min(note.find(' ', start), note.size());
        const auto amount = parseWhole<int>(note.substr(start, end - start));
        if (!amount || std::abs(*amount) > kMostTaken) return;
        amounts.push_back(*amount);
        start = end + 1;
    }
    if (amounts.size() < 3) return;
    give(amounts[0], INCDiamond, DECDiamond);
    give(amounts[1], INCCoin, DECCoin);
    give(amounts[2], INCHearts, takeHearts);
    if (amounts[0] != 0 || amounts[1] != 0) DataSave::SaveGlobalData();
}

}  // namespace

namespace paid_edits {

void open(const Takings& takings) {
    dropUnsent();
    unsent = newMark();
    store().setString(noteKey(unsent), fmt::format("{} {} {}", takings.diamonds, takings.coins, takings.hearts));
    store().flush();
}

std::string takeMark() {
    if (!unsent.empty()) awaited.insert(unsent);
    return std::exchange(unsent, {});
}

void watch(std::shared_ptr<const bool> givenUp) {
    unsentGivenUp = std::move(givenUp);
}

std::shared_ptr<const bool> takeGivenUp() {
    return std::exchange(unsentGivenUp, {});
}

void dropUnsent() {
    unsentGivenUp.reset();
    if (unsent.empty()) return;
    store().remove(noteKey(std::exchange(unsent, {})));
    store().flush();
}

void settle(const std::string& mark, bool stored) {
    awaited.erase(mark);
    const std::string key = noteKey(mark);
    if (!store().holdsString(key)) return;
    if (stored) apply(store().getString(key));
    store().remove(key);
    store().flush();
}

void findUnsettled() {
    std::vector<std::string> marks;
    for (const std::string& key : store().keys()) {
        if (!key.starts_with(kNotePrefix)) continue;
        std::string mark = key.substr(kNotePrefix.size());
        if (!awaited.contains(mark) && mark != unsent) marks.push_back(std::move(mark));
        if (marks.size() == kMostLookedUp) break;
    }
    if (!marks.empty()) hostServices().findCommits(marks);
}

void forgetSent() {
    awaited.clear();
    unsent.clear();
}

}  // namespace paid_edits
