#pragma once

#include <string>

namespace playtest {

// A style of play. Shifts differ in which one pays best.
struct Tactics {
    std::string name;
    // How many of the customers still to come it remembers from an earlier try. Without any it only prepares what
    // every dish starts with.
    int remembers = 0;
    // For how many of those it starts food that can burn before there is a plate for it.
    int gambles = 0;
    // On a coin goal it starts a combo when this many dishes can be served, and stretches it until more are ready.
    // 0 serves everything at once.
    int comboBank = 0;
};

}  // namespace playtest
