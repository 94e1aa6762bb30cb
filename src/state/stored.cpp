/*
 * Wraps the store so that each write is followed by a flush, and builds counters and one-time
 * flags on top of that.
 */
#include "state/stored.h"

#include <algorithm>

using namespace engine;

void saveInt(std::string_view key, int value) {
    store().setInt(key, value);
    store().flush();
}

void saveBool(std::string_view key, bool value) {
    store().setBool(key, value);
    store().flush();
}

int storedCount(std::string_view key, int most) {
    return std::clamp(store().getInt(key), 0, most);
}

int addToStored(std::string_view key, int amount) {
    // Summed in 64 bits, so INT_MAX plus 1 is cut back to INT_MAX instead of overflowing.
    const auto sum = std::int64_t{storedCount(key)} + amount;
    const int value = static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT_MAX));
    saveInt(key, value);
    return value;
}

bool firstTime(std::string_view key) {
    if (alreadySeen(key)) return false;
    saveBool(key, true);
    return true;
}

bool alreadySeen(std::string_view key) {
    return store().getInt(key) > 0;
}

bool takeFlag(std::string_view key) {
    // A flag already clear costs no write.
    if (!store().getBool(key)) return false;
    saveBool(key, false);
    return true;
}
