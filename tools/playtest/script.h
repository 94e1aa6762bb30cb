// Scripts: one step a line, `#` starts a comment, and a word with blanks goes in double quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/registry.h"

namespace playtest {

Words splitWords(std::string_view line);

// What a step throws gets the line's number in front.
void runLine(std::string_view line, int number);

// Runs steps in the current session and returns what they print: play("kitchen 1 1 1\n tap 184 55\n dish 400 120").
std::vector<std::string> play(std::string_view script);

}  // namespace playtest
