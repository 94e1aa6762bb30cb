/*
 * Keeps a level's gains in one private struct, which other code reads through const references and
 * changes through the functions here. Counts go up during play and are emptied by a reset or a
 * take.
 */
#include "events/level_counters.h"

#include <utility>

namespace {

struct Counters {
    int league = 0;
    int tournamentScore = 0;
    int flowers = 0;
    int marketScore = 0;
    std::array<int, kMarketItemCount + 1> marketItems{};
};

Counters counters;

}  // namespace

// These are bound to the struct's members, so a read sees the current value without a call.
const int& WhichTournamentStarted = counters.league;
const int& UserTRMScoreCount = counters.tournamentScore;
const int& BPE_UserScoreCounter = counters.flowers;
const int& MEvent_UserScoreCounter = counters.marketScore;
const std::array<int, kMarketItemCount + 1>& MEvent_UserItemCounter = counters.marketItems;

void setWhichTournamentStarted(int league) {
    counters.league = league;
}

void resetFlowerAndTournamentCounts() {
    counters.flowers = 0;
    counters.tournamentScore = 0;
}

void resetMarketCounts() {
    counters.marketScore = 0;
    counters.marketItems.fill(0);
}

void resetTournamentScore() {
    counters.tournamentScore = 0;
}

void countTournamentScore(int points) {
    counters.tournamentScore += points;
}

void countFlower() {
    ++counters.flowers;
}

void countMarketItem(int item) {
    ++counters.marketScore;
    // Items count from 1, hence six slots for five items. at() throws for an item above 5 instead
    // of writing past the array.
    ++counters.marketItems.at(item);
}

int takeFlowerCount() {
    // The old count is returned and 0 stored in one step, so a second take yields 0.
    return std::exchange(counters.flowers, 0);
}

int takeMarketScore() {
    return std::exchange(counters.marketScore, 0);
}

std::array<int, kMarketItemCount + 1> takeMarketItems() {
    return std::exchange(counters.marketItems, {});
}
