// Pictures cut by their canvas: ink that runs into a border, as a handle or a spout that the canvas is too small for.
#pragma once

#include <string>

#include "art/render.h"

namespace bake {

// The sides, of "left right top bottom", where a shape of the picture runs into the border: as opaque there as a
// little way in, over at least two design points. A curve that only grazes a border, as a round plate drawn as wide as
// its canvas, is not cut, nor is a side that a shape runs along for half its length or more: a panel, a bar or a strip
// drawn to fill its canvas.
std::string cutSides(const Cutout& cutout);

// Whether each side of `sides` is one that `bleed` lets the picture run on ("all" for every side).
std::string sidesNotAllowed(const std::string& sides, const std::string& bleed);

}  // namespace bake
