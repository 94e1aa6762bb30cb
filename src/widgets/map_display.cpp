/*
 * Finds the map display by name in the running scene's main layer.
 */
#include "widgets/map_display.h"

#include "engine/scene/director.h"
#include "widgets/tags.h"

MapDisplay* MapDisplay::find() {
    const engine::Node* screen = engine::director().mainLayer();
    return screen ? screen->child<MapDisplay>(kNameMapDisplay) : nullptr;
}
