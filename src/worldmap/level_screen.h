// The world map of one restaurant, on which a level is chosen. All worlds share this screen and differ by their
// WorldMapLayout; world 7's goes by the name LevelScreenW7.
//
// Key stations divide the levels into stretches. Each level earns one key, which flies into the box after the current
// station on the next visit; the full box opens the next stretch, and the last one the next restaurant.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "meta/world_map_screen.h"
#include "state/world_map_layout.h"

class KQUI_TopPanel;
class LevelThumb;
class MapLayer;
class MSSprite;

class LevelScreen : public engine::Layer, public WorldMapScreen {
public:
    explicit LevelScreen(const WorldMapLayout& layout) : layout_(layout) {}

    // Proposes a level anew and scrolls to it. With `chooseExtraShift` an open extra shift will do.
    void AutoScroll(bool chooseExtraShift = false);
    // Opens the first level before the key box that still owes its key, if there is one.
    void FindLatestLevel() override;

    // Null for a local level that is not on the map.
    LevelThumb* thumbOf(int level) const;
    bool isBusy() const;

protected:
    void init() override;

private:
    // Building
    void createLevels();
    void createHighlight();
    void setPage0Obj();
    MSSprite* addSignpost(const char* text, engine::Vec2 corner, bool pointsRight);
    void scheduleAutoPopups();

    // The choice of a level
    void setWhichLevel(bool chooseExtraShift);
    void choose(int level);
    int firstLevelOwingKey() const;
    int randomExtraShiftLevel() const;
    bool isKeyBoxSlot(int level) const;
    bool isLastRestaurant() const;
    // Highlights WhichLevel's thumbnail and scrolls to it.
    void showChoice(bool chooseExtraShift);

    // Input
    void listenToTouches();
    void tapped(engine::Vec2 world);
    void tappedNext();
    void tappedThumb(int level);
    void tappedKeyBox(LevelThumb& thumb);
    void goToWorld(int truck);
    void showKeysNeeded(int keys);

    // Keys and boxes, in level_screen_keys.cpp
    void findStationBreak();
    void placeKeyBox();
    void collectEarnedKey();
    void flyKey(const LevelThumb& from, LevelThumb& to, bool followsKey);
    void keyBoxOpened();
    void ShowLevelAction(int openedStation);
    void completeRestaurant();

    const WorldMapLayout& layout_;
    MapLayer* mapLayer_ = nullptr;
    KQUI_TopPanel* display_ = nullptr;
    std::vector<LevelThumb*> thumbs_;
    engine::Node* highlight_ = nullptr;
    engine::Node* highlightSparkle_ = nullptr;
    MSSprite* previousButton_ = nullptr;
    MSSprite* nextButton_ = nullptr;
    MSSprite* upgradeButton_ = nullptr;
    int levelBase_ = 0;
    // The thumbnails of the open part of the map, the key box's among them.
    int shownCount_ = 0;
    bool autoPopupsAllowed_ = true;
    bool dragged_ = false;
};
