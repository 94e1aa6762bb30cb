/*
 * Fills a Paint from a node, leaving blend and grayscale at their defaults.
 */
#include "engine/gfx/paint.h"

#include "engine/scene/node.h"

namespace engine {

Paint paintOf(const Node& node) {
    return {.color = node.color(), .globalZ = node.globalZ()};
}

}  // namespace engine
