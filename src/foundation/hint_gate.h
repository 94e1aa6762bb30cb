// The tutorial tap gate: while a hint runs, only the node whose identity the hint points at reacts to taps.
#pragma once

inline bool isHintAvailable = false;
inline int HintIdentity = -1;
inline int SelectedHintActivity = -1;  // The running hint sequence.
inline bool IsComboHintRunning = false;
inline bool IsBurnHintRunning = false;

inline bool checkForHintTap(int identity) {
    return !isHintAvailable || identity == HintIdentity;
}

inline void closeHintGate(int activity) {
    isHintAvailable = true;
    SelectedHintActivity = activity;
}

inline void openHintGate() {
    isHintAvailable = false;
    HintIdentity = -1;
    SelectedHintActivity = -1;
}
