// Runs an art source: its loops, conditions and parts, down to one drawing for each name.
#pragma once

#include "art/drawing.h"
#include "art/library.h"

namespace bake {

enum class Demos { kSkip, kDraw };

// With kDraw, a file of parts that has no picture or demo shows each part with its defaults.
std::vector<Drawing> expand(const Library& library, const XmlSource& file, Demos demos);

}  // namespace bake
