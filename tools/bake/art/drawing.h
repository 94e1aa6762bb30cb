// A picture as its own file describes it: plain SVG, with marks where other pictures and icons belong.
#pragma once

#include <string>
#include <vector>

namespace bake {

// Around the name of a picture or an icon in Drawing::svg.
inline constexpr char kPictureMark = '\1';
inline constexpr char kIconMark = '\2';

struct Drawing {
    std::string name;
    size_t line = 0;
    double width = 0;  // In design points; 0 for an alias that takes the size of its original.
    double height = 0;
    bool loose = false;
    std::string bleed;  // The sides that its ink may run on, as a backdrop, a strip or a panel does; "all" for all.
    bool demo = false;
    std::string aliasOf;
    double aliasScale = 1;
    std::vector<std::string> references;
    std::string svg;  // Around (0, 0); empty for a blank.
};

}  // namespace bake
