// What a won shift took beyond the automatic player's own play, in the words of its result line and of the list of
// the shifts that need it.
#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace playtest {

struct Help {
    bool boosters = false;
    // What the second chance sold: "extra time", "extra customers", or nothing.
    std::string extra;

    bool operator==(const Help&) const = default;
};

// What the second chance sells on the open shift, by its limit.
std::string secondChanceExtra();

// "won", "won with boosters", "won with extra time", "won with boosters and extra time".
std::string verdict(const Help& help);
// The help that the verdict at the end of a result line names; nothing for a lost shift.
std::optional<Help> helpIn(std::string_view line);

// The list names the shifts that need help, one a line: "R L S: the arithmetic", or "R L S extra time: ..." for one
// that needs the second chance's extra too. Returns the first way in which it is wrong about restaurant R, whose
// shifts that needed help are `helped`, by their names "R L S".
std::optional<std::string> listFault(std::istream& list, const std::string& listName, int truck,
                                     std::map<std::string, Help> helped);

}  // namespace playtest
