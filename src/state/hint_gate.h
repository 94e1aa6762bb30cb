// The tutorial tap gate: while a hint runs, only the node whose identity the hint points at reacts to taps. The gate
// owns the state of the running hint: everyone reads it here, and changes it only through the functions below.
#pragma once

// A hint runs, and holds the taps.
extern const bool& isHintAvailable;
// The identity of what the running hint points at; -1 for none.
extern const int& HintIdentity;
// The running hint sequence; -1 for none.
extern const int& SelectedHintActivity;
// The kitchen's lessons about combos and about burnt food.
extern const bool& IsComboHintRunning;
extern const bool& IsBurnHintRunning;

inline bool checkForHintTap(int identity) {
    return !isHintAvailable || identity == HintIdentity;
}

// A hint sequence starts, or every hint ends.
void closeHintGate(int activity);
void openHintGate();

void setHintAvailable(bool available);
void setHintIdentity(int identity);
void setComboHintRunning(bool running);
void setBurnHintRunning(bool running);
