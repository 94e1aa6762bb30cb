// The world map under the display, as the display sees it; worldmap/level_screen.h is the one.
#pragma once

class WorldMapScreen {
public:
    // Opens the first level before the key box that still owes its key, if there is one.
    virtual void FindLatestLevel() = 0;

protected:
    ~WorldMapScreen() = default;
};
