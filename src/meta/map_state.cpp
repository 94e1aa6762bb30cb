/*
 * Holds the two shared values of the map in one private struct, which others read through const
 * references and change through setters.
 */
#include "meta/map_state.h"

namespace {

struct MapState {
    int stationBreak = kNoStation;
    float keyAnimTime = 0;
};

MapState state;

}  // namespace

// Bound to the fields themselves, so readers see each new value without a call.
const int& StationBreak = state.stationBreak;
const float& KeyAnimTime = state.keyAnimTime;

void setStationBreak(int station) {
    state.stationBreak = station;
}

void setKeyAnimTime(float seconds) {
    state.keyAnimTime = seconds;
}
