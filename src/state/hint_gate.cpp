/*
 * Keeps the running hint's state in one private record, which other code reads through constant
 * references and changes through the setters.
 */
#include "state/hint_gate.h"

namespace {

struct HintState {
    bool available = false;
    int identity = -1;
    int activity = -1;
    bool comboLesson = false;
    bool burnLesson = false;
};

HintState state;

}  // namespace

const bool& isHintAvailable = state.available;
const int& HintIdentity = state.identity;
const int& SelectedHintActivity = state.activity;
const bool& IsComboHintRunning = state.comboLesson;
const bool& IsBurnHintRunning = state.burnLesson;

// The identity is kept. After openHintGate it is -1, so setHintIdentity must name a target before
// that node reacts to taps.
void closeHintGate(int activity) {
    state.available = true;
    state.activity = activity;
}

// The two lesson flags are left as they are.
void openHintGate() {
    state.available = false;
    state.identity = -1;
    state.activity = -1;
}

void setHintAvailable(bool available) {
    state.available = available;
}

void setHintIdentity(int identity) {
    state.identity = identity;
}

void setComboHintRunning(bool running) {
    state.comboLesson = running;
}

void setBurnHintRunning(bool running) {
    state.burnLesson = running;
}
