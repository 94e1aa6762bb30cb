#include "online/paid_edits.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/whole_number.h"
#include "engine/io/store.h"
#include "online/bridge.h"
#include "online/data_save.h"
#include "state/wallet.h"

using namespace engine;

namespace {

constexpr std::string_view kNotePrefix = "PaidEdit_";
// A note whose takings are in the wallet, kept until the services file has spent its mark.
constexpr std::string_view kPaid = "paid";
// Far beyond any price or reward; a note beyond it was not written by the game, and is dropped.
constexpr int kMostTaken = 1'000'000;
// Looked up at one sign-in.
constexpr size_t kMostLookedUp = 64;

// The marks of this run: noted and not yet sent, and sent and not yet answered or spent. Their notes are settled by
// the answers, so a sign-in meanwhile does not look them up.
std::set<std::string> unsent;
std::set<std::string> awaited;

std::string noteKey(const std::string& mark) {
    return std::string(kNotePrefix) + mark;
}

void give(int amount, void (*add)(int), void (*take)(int)) {
    if (amount > 0) add(amount);
    if (amount < 0) take(-amount);
}

void takeHearts(int amount) {
    DECHearts(amount, true);
}

// Whether the note changed the diamonds or the coins. A note that the game cannot have written changes nothing.
bool apply(const std::string& note) {
    std::vector<int> amounts;
    for (size_t start = 0; start <= note.size() && amounts.size() < 3;) {
        const size_t end = std::min(note.find(' ', start), note.size());
        const auto amount = parseWhole<int>(note.substr(start, end - start));
        if (!amount || std::abs(*amount) > kMostTaken) return false;
        amounts.push_back(*amount);
        start = end + 1;
    }
    if (amounts.size() < 3) return false;
    give(amounts[0], INCDiamond, DECDiamond);
    give(amounts[1], INCCoin, DECCoin);
    give(amounts[2], INCHearts, takeHearts);
    return amounts[0] != 0 || amounts[1] != 0;
}

}  // namespace

namespace paid_edits {

std::string open(const Takings& takings) {
    std::string mark = fmt::format("{:016X}", uniqueMark());
    store().setString(noteKey(mark), fmt::format("{} {} {}", takings.diamonds, takings.coins, takings.hearts));
    store().flush();
    unsent.insert(mark);
    return mark;
}

void sending(const std::string& mark) {
    if (unsent.erase(mark) > 0) awaited.insert(mark);
}

void dropUnsent(const std::string& mark) {
    if (unsent.erase(mark) == 0) return;
    store().remove(noteKey(mark));
    store().flush();
}

// The wallet takes what the note holds in the frame that marks it paid. The mark is spent before the cloud hears of
// the new balances: a copy of the profile taken while the note waited finds it spent before it finds them.
void settle(const std::string& mark, bool stored) {
    const std::string key = noteKey(mark);
    if (!store().holdsString(key) || store().getString(key) == kPaid) return;
    if (!stored) {
        awaited.erase(mark);
        store().remove(key);
        store().flush();
        return;
    }
    const bool balancesMoved = apply(store().getString(key));
    store().setString(key, std::string(kPaid));
    store().flush();
    awaited.insert(mark);
    hostServices().spendMarks({mark});
    if (balancesMoved) DataSave::SaveGlobalData();
}

void spent(const std::string& mark) {
    awaited.erase(mark);
    const std::string key = noteKey(mark);
    if (store().getString(key) != kPaid) return;
    store().remove(key);
    store().flush();
}

void findUnsettled() {
    std::vector<std::string> waiting;
    std::vector<std::string> paid;
    for (const std::string& key : store().keys()) {
        if (!key.starts_with(kNotePrefix)) continue;
        std::string mark = key.substr(kNotePrefix.size());
        if (awaited.contains(mark) || unsent.contains(mark)) continue;
        auto& list = store().getString(key) == kPaid ? paid : waiting;
        list.push_back(std::move(mark));
        if (waiting.size() + paid.size() == kMostLookedUp) break;
    }
    if (!waiting.empty()) hostServices().findCommits(waiting);
    if (!paid.empty()) hostServices().spendMarks(paid);
}

void forgetAwaitedMarks() {
    awaited.clear();
    unsent.clear();
}

}  // namespace paid_edits
