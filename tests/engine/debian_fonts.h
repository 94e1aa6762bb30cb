#pragma once

#include "engine/text/font_table.h"

namespace engine {

// The font "Sans" and its fallbacks, from the packages that the game's own fonts come from.
inline void useDebianFonts() {
    const auto noto = [](const std::string& script) {
        return "/usr/share/fonts/truetype/noto/NotoSans" + script + "-Bold.ttf";
    };
    setFontTable({.defaultFile = noto(""),
                  .aliases = {{"Sans", noto("")}},
                  .fallbacks = {noto("Devanagari"), noto("Tamil"), noto("Thai"), noto("Arabic"),
                                "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc#2"}});
}

}  // namespace engine
