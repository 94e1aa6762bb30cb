// One picture of many, each on its canvas and with its name, for whoever draws.
#pragma once

#include "art/catalog.h"

namespace bake {

// Shows the pictures and demos under `sources` whose names contain `filter`, but for the blank ones.
void writeContactSheet(const Bake& bake, const Path& sources, const std::string& filter, const Path& png);

}  // namespace bake
