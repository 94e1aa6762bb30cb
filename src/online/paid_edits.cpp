#include "online/paid_edits.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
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
// The marks that the game makes are 16 digits long.
constexpr size_t kMarkLength = 16;
// The marks that a note keeps of the lookups before: one more for each lookup that a kill cut short. A note that holds
// this many still takes a mark of its own, and forgets the oldest mark of a lookup, keeping the commit's.
constexpr size_t kMostReplaced = 8;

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

// A waiting note: the takings, "diamonds coins hearts", then the marks it had before, oldest first.
struct Note {
    Takings takings;
    std::vector<std::string> replaced;

    std::string text() const {
        std::string line = fmt::format("{} {} {}", takings.diamonds, takings.coins, takings.hearts);
        for (const std::string& mark : replaced) line += " " + mark;
        return line;
    }
};

// No longer than the marks that the game makes, and without the blank that parts a note's words.
bool isMark(const std::string& mark) {
    return !mark.empty() && mark.size() <= kMarkLength && mark.find(' ') == std::string::npos;
}

// None for a note that the game cannot have written.
std::optional<Note> parse(const std::string& text) {
    std::vector<std::string> words;
    for (size_t start = 0; start <= text.size() && words.size() <= 3 + kMostReplaced;) {
        const size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (words.size() < 3 || words.size() > 3 + kMostReplaced) return std::nullopt;
    std::array<int, 3> amounts{};
    for (size_t i = 0; i < amounts.size(); ++i) {
        const auto amount = parseWhole<int>(words[i]);
        if (!amount || std::abs(*amount) > kMostTaken) return std::nullopt;
        amounts[i] = *amount;
    }
    Note note{{amounts[0], amounts[1], amounts[2]}, {words.begin() + 3, words.end()}};
    if (!std::ranges::all_of(note.replaced, isMark)) return std::nullopt;
    return note;
}

// Whether the note changed the diamonds or the coins. A note that the game cannot have written changes nothing.
bool apply(const std::string& text) {
    const std::optional<Note> note = parse(text);
    if (!note) return false;
    give(note->takings.diamonds, INCDiamond, DECDiamond);
    give(note->takings.coins, INCCoin, DECCoin);
    give(note->takings.hearts, INCHearts, takeHearts);
    return note->takings.diamonds != 0 || note->takings.coins != 0;
}

std::string newMark() {
    return fmt::format("{:016X}", uniqueMark());
}

}  // namespace

namespace paid_edits {

std::string open(const Takings& takings) {
    std::string mark = newMark();
    store().setString(noteKey(mark), Note{takings}.text());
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

// A copy of the profile holds the same waiting note, so each note takes a mark of its own, on the disk before it is
// looked up, and the lookup moves the commit's mark to it: of two copies that start together only the first to ask
// pays, however many lookups they were killed in before. A note that a kill left while it was looked up keeps the
// marks it had, one of which the file may hold.
void findUnsettled() {
    std::vector<host::MarkClaim> waiting;
    std::vector<std::string> paid;
    std::vector<std::string> dropped;
    for (const std::string& key : store().keys()) {
        if (!key.starts_with(kNotePrefix)) continue;
        std::string mark = key.substr(kNotePrefix.size());
        if (awaited.contains(mark) || unsent.contains(mark)) continue;
        const std::string text = store().getString(key);
        if (text == kPaid) {
            paid.push_back(std::move(mark));
        } else if (std::optional<Note> note = parse(text); note && isMark(mark)) {
            store().remove(key);
            note->replaced.push_back(std::exchange(mark, newMark()));
            // The claim takes out every mark that the note had; the note keeps as many as it may, for a claim that a
            // kill cuts short. The file holds the commit's mark until a claim reaches it, or the latest claim's.
            std::vector<std::string> replaced = note->replaced;
            if (note->replaced.size() > kMostReplaced) note->replaced.erase(note->replaced.begin() + 1);
            store().setString(noteKey(mark), note->text());
            waiting.push_back({std::move(mark), std::move(replaced)});
        } else {
            dropped.push_back(key);
        }
        if (waiting.size() + paid.size() == kMostLookedUp) break;
    }
    for (const std::string& key : dropped) store().remove(key);
    if (!waiting.empty() || !dropped.empty()) store().flush();
    if (!waiting.empty()) hostServices().claimCommits(waiting);
    if (!paid.empty()) hostServices().spendMarks(paid);
}

void forgetAwaitedMarks() {
    awaited.clear();
    unsent.clear();
}

}  // namespace paid_edits
