/*
 * Helpers that flush the store after each write, so a change does not wait for a later save.
 */
#include "foundation/stored.h"

#include <algorithm>
#include <climits>

using namespace engine;

void saveInt(std::string_view key, int value) {
    store().setInt(key, value);
    store().flush();
}

void saveBool(std::string_view key, bool value) {
    store().setBool(key, value);
    store().flush();
}

int addToStored(std::string_view key, int amount) {
    // Summed in 64 bits and clamped, so a huge amount stops at the limit instead of wrapping
    // round.
    const auto sum = std::int64_t{store().getInt(key)} + amount;
    const int value = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
    saveInt(key, value);
    return value;
}

bool firstTime(std::string_view key) {
    if (store().getInt(key) > 0) return false;
    saveBool(key, true);
    return true;
}

bool takeFlag(std::string_view key) {
    if (!store().getBool(key)) return false;
    saveBool(key, false);
    return true;
}
