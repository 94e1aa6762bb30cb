/*
 * Looks up the map display among the main layer's children; null without a layer.
 */
#include "foundation/map_display.h"

#include "engine/scene/director.h"
#include "foundation/tags.h"

MapDisplay* MapDisplay::find() {
    const engine::Node* screen = engine::director().mainLayer();
    return screen ? screen->child<MapDisplay>(kNameMapDisplay) : nullptr;
}
