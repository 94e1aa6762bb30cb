// Packs pictures onto the pages of a sprite sheet.
#pragma once

#include "art/catalog.h"

namespace bake {

// A file that is made only if it is needed.
struct Product {
    std::string name;
    Key key;
    Bake::Maker make;
};

// Pictures that share pages with no others, so a change to one group leaves the other groups' pages as they are.
using PictureGroup = std::vector<const Picture*>;

// The index "NAME.plist" and the pages, of which the first is "NAME.pvr.ccz". Each page also carries a copy of each
// of `carried`, where its own pictures leave room (engine::copyOnPage names them).
std::vector<Product> makeSheet(const Bake& bake, const Catalog& catalog, const std::string& name,
                               const std::vector<PictureGroup>& groups, const PictureGroup& carried = {});

}  // namespace bake
