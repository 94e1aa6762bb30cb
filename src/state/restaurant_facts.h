// What the game knows of a restaurant before its tables are read, stated once in its own folder.
#pragma once

#include "state/world_map_layout.h"

struct RestaurantFacts {
    int truck;
    int levels;
    // Its pack's name, as the game shows it, and its size to download.
    const char* name;
    float packMegabytes;
    // Installed with the game rather than downloaded.
    bool comesWithTheGame = false;
    // Shown as its first shift opens.
    const char* welcome;
    // How many items and dishes its cloud document carries, in the order of their ids. Part of the document's format.
    struct {
        int items;
        int recipes;
    } cloud;
    // None for a restaurant whose map is a screen of its own.
    const WorldMapLayout* map = nullptr;
};
