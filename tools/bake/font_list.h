// assets/fonts/fonts.xml: the open fonts that ship with the game, the names they stand for, and the licences.
#pragma once

#include "bake.h"

namespace bake {

struct OpenFont {
    Path source;
    bool ofSystemPackage = false;  // Installed by the system, not by npm.
    Key key;
    std::string face;  // "#2" for the third face of a collection.
    std::vector<std::string> names;
    bool isDefault = false;
    bool isFallback = false;
    // A fallback that comes first while this language is chosen, for a face of a script that several languages share.
    std::string language;
};

struct Credit {
    std::string title;
    Path licence;
};

struct FontList {
    std::vector<OpenFont> fonts;
    std::vector<Credit> credits;
};

FontList readFontList(const Bake& bake);

}  // namespace bake
