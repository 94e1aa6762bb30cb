/*
 * Unfolds bracketed name patterns into full names and gives picture names their extension.
 * expandFamily handles the first bracket itself, with expandChoices for its contents, and leaves
 * the rest of the pattern to a call of itself.
 */
#include "art/names.h"

#include <fmt/format.h>

#include <cstdio>
#include <sstream>

#include "source.h"

namespace bake {

std::vector<std::string> expandChoices(const std::string& choices) {
    std::vector<std::string> all;
    // The added comma makes an empty text count as one empty choice, so "Oil[]" gives just "Oil".
    std::istringstream items(choices + ',');
    for (std::string item; std::getline(items >> std::ws, item, ',');) {
        const size_t dots = item.find("..");
        int from = 0;
        int to = 0;
        if (dots == std::string::npos) {
            all.push_back(item);
        } else if (std::sscanf(item.c_str(), "%d..%d", &from, &to) == 2 && from <= to) {
            // A leading zero sets the width: "01..12" has its dots at index 2, so it gives 01, 02
            // and on to 12, while "5..7" gives 5, 6 and 7.
            const size_t digits = item.starts_with('0') ? dots : 1;
            for (int number = from; number <= to; ++number) all.push_back(fmt::format("{:0{}}", number, digits));
        } else {
            throw Error('"' + item + "\" is not a rising range");
        }
    }
    return all;
}

std::vector<FamilyMember> expandFamily(const std::string& pattern) {
    const size_t open = pattern.find('[');
    if (open == std::string::npos) return {{pattern, {}}};
    const size_t close = pattern.find(']', open);
    if (close == std::string::npos) throw Error("a bracket is left open in \"" + pattern + '"');

    std::vector<FamilyMember> family;
    // For "A[1,2]B[x,y]" the endings are Bx and By, and the result is A1Bx, A1By, A2Bx, A2By. A
    // pattern without a bracket ends the recursion as a single name with no choices.
    const auto endings = expandFamily(pattern.substr(close + 1));
    for (const auto& choice : expandChoices(pattern.substr(open + 1, close - open - 1))) {
        for (FamilyMember member : endings) {
            member.name = pattern.substr(0, open) + choice + member.name;
            member.choices.insert(member.choices.begin(), choice);
            family.push_back(std::move(member));
        }
    }
    return family;
}

std::string pictureFileName(std::string name) {
    if (name.empty()) throw Error("a picture's name is missing");
    return name.ends_with(".png") || name.ends_with(".jpg") ? name : name + ".png";
}

}  // namespace bake
