// What a profile holds: every key that the game writes in the store, in one list (saved_keys.cpp) that says what the
// key holds, which room writes it and what older profiles hold under it. Playtest fails on a key that the game writes
// and the list does not hold, or writes as a whole number, a real number or text where the list has another, so a
// new key is added to the list with the code that writes it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/store.h"

// What a key holds. The store keeps flags, counts and seconds as whole numbers.
enum class SavedKind {
    Flag,     // 0 or 1
    Count,    // a whole number: a count, a level, a score, a date, a choice, a mark
    Seconds,  // a moment, as seconds since 1970, or a length of time
    Real,     // a number with a fraction
    Text,
};

// What a profile of an earlier version holds under the key, and so what a change of it means.
enum class SavedSince {
    // Profiles from the first release on hold it: a new name, kind or meaning loses what they hold, unless the game
    // takes the old over as it starts (`state/migration.h`, or as `gameClock` takes over the retired readings).
    FirstRelease,
    // Newer than the first release: an older profile lacks it and reads the fallback, which must mean what the
    // game did before the key came.
    Later,
    // Only older profiles hold it: the game takes what it held over once and removes it.
    Retired,
};

struct SavedKey {
    // The key, or a family of keys: %d stands for a whole number (a restaurant, a level, a slot), %s for any text
    // that is not empty (a mark, a name).
    std::string_view pattern;
    SavedKind kind;
    // The room of src/ that writes it and gives it its meaning, or `playtest` for what only that tool writes.
    std::string_view room;
    SavedSince since;
};

std::span<const SavedKey> savedKeys();
// The entry whose pattern the key fits; none for a key that the list lacks.
const SavedKey* findSavedKey(std::string_view key);
// What is wrong with a write, as a tool that watches the store tells it: a key that the list lacks, or a value of
// another kind than it lists. Nothing for a write that fits, and for the removal of a key that is listed.
std::optional<std::string> misfitOf(std::string_view key, engine::Store::Written what);
