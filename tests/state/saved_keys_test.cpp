/*
 * Checks the list of saved keys from both sides: a sample key built from each entry's pattern must
 * lead back to that same entry, and a table of writes must be accepted or refused by key and by
 * kind of value.
 */
#include "state/saved_keys.h"

#include <gmock/gmock.h>

#include <string>

using engine::Store;

namespace {

// A key of the entry's family, with every %d and %s filled in.
std::string exampleOf(std::string_view pattern) {
    std::string key(pattern);
    // The search restarts at the front each time and ends because the filled-in text holds no
    // placeholder: "A_%d_%s" becomes "A_12_A1b".
    for (std::size_t at; (at = key.find("%d")) != std::string::npos;) key.replace(at, 2, "12");
    for (std::size_t at; (at = key.find("%s")) != std::string::npos;) key.replace(at, 2, "A1b");
    return key;
}

// Each key has one entry, so one owner: an entry that another's family takes in would be listed twice.
TEST(SavedKeys, EveryKeyHasOneEntry) {
    for (const SavedKey& entry : savedKeys()) {
        const std::string key = exampleOf(entry.pattern);
        // Compared by address, so the loop must bind entries by reference; a copy would never
        // match.
        EXPECT_EQ(findSavedKey(key), &entry) << key;
        EXPECT_FALSE(entry.room.empty()) << key;
    }
}

TEST(SavedKeys, AWriteFitsOnlyAListedKeyOfItsKind) {
    // Near misses matter here: a letter for a number, a missing part or an empty tail is refused.
    // A removal passes for a listed text key, not for an unlisted one.
    const struct {
        const char* key;
        Store::Written what;
        bool fits;
    } kCases[] = {
        {"HGameCoin", Store::Written::Whole, true},
        {"HintForItems_3_12", Store::Written::Whole, true},
        {"SaveTimerSavedTimeStamp-1", Store::Written::Whole, true},
        {"Setting_music", Store::Written::Real, true},
        {"PaidEdit_f00d", Store::Written::Text, true},
        {"PaidEdit_f00d", Store::Written::Removed, true},
        {"N2KQ2Truck10.zip", Store::Written::Whole, true},
        {"HGameCoins", Store::Written::Whole, false},
        {"HintForItems_3_x", Store::Written::Whole, false},
        {"HintForItems_3", Store::Written::Whole, false},
        {"PaidEdit_", Store::Written::Text, false},
        {"PaidEdit_f00d", Store::Written::Whole, false},
        {"Setting_music", Store::Written::Whole, false},
        {"HGameCoin", Store::Written::Text, false},
        {"NoSuchKey", Store::Written::Removed, false},
    };
    // An empty result means the write fits.
    for (const auto& [key, what, fits] : kCases) EXPECT_EQ(misfitOf(key, what).has_value(), !fits) << key;
    EXPECT_EQ(misfitOf("HGameCoin", Store::Written::Text),
              "HGameCoin was written as text, where the list has a whole number");
}

}  // namespace
