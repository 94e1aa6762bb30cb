// Picture names with brackets: "Oil[1..3]" stands for Oil1, Oil2 and Oil3.
#pragma once

#include <string>
#include <vector>

namespace bake {

struct FamilyMember {
    std::string name;
    std::vector<std::string> choices;  // One for each bracket.
};

// "1,3,5..7", "01..12" or "Red,Green".
std::vector<std::string> expandChoices(const std::string& choices);
std::vector<FamilyMember> expandFamily(const std::string& pattern);

// Adds ".png" unless the name ends in that or ".jpg".
std::string pictureFileName(std::string name);

}  // namespace bake
