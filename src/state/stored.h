// Writes that are saved at the end of the frame, and the small patterns that recur around the store.
#pragma once

#include <climits>
#include <string_view>

#include "engine/core/format.h"
#include "engine/io/store.h"

void saveInt(std::string_view key, int value);
void saveBool(std::string_view key, bool value);
// A stored counter, from 0 to `most` whatever the save holds.
int storedCount(std::string_view key, int most = INT_MAX);
// Adds to one without going below 0 or wrapping round, and returns the sum.
int addToStored(std::string_view key, int amount);
// True the first time it is asked about a key, which it then sets to 1: one-time hints and repairs.
bool firstTime(std::string_view key);
// Whether firstTime has said so of the key already, without asking it.
bool alreadySeen(std::string_view key);
// Reads a flag and clears it.
bool takeFlag(std::string_view key);
