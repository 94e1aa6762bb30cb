/*
 * Opens world maps, reports how a level's thumbnail looks and taps it as a player would, by
 * dragging the map first. The steps are thin wrappers: openMap and tapLevel are also declared in
 * the header for other code, and they leave the anonymous namespace for that reason. Whatever
 * needs the map looks up the running one afresh and fails if there is none.
 */
#include "playtest/steps/worldmap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/scene/director.h"
#include "playtest/driver.h"
#include "playtest/registry.h"
#include "state/progress.h"
#include "state/registry.h"
#include "widgets/navigation.h"
#include "widgets/screen.h"
#include "worldmap/level_screen.h"
#include "worldmap/level_thumb.h"

using namespace engine;

namespace playtest {
namespace {

LevelScreen& runningMap() {
    auto* map = find<LevelScreen>();
    if (!map) throw Failure("no world map is open");
    return *map;
}

std::string describeThumb(int level) {
    const LevelThumb* thumb = runningMap().thumbOf(level);
    // The first match wins, so the order matters: a locked hard level prints locked, and a hard
    // one prints hard whether finished or not. A level without a thumbnail counts as hidden.
    if (!thumb || !thumb->isVisible()) return "hidden";
    if (thumb->keyBox()) return "box";
    if (thumb->isLocked()) return "locked";
    if (thumb->offersExtraShift()) return "extra";
    if (thumb->isHard()) return "hard";
    return thumb->opacity() > 0 ? "finished" : "open";
}

void visitEveryMap() {
    launch();
    for (const RestaurantEntry& entry : restaurantCatalog()) {
        // Catalog entries without a map are passed over.
        if (entry.facts->map) openMap(entry.truck);
    }
}

const Steps kSteps{
    {"map", "R", "opens that world map", [](const Words& words) { openMap(words.integer(0)); }},
    {"level", "L", "drags the map to that level, or the key box in its place, and taps it",
     [](const Words& words) { tapLevel(words.integer(0)); }},
    {"thumb", "L", "prints what the map shows for that level: hidden, box, locked, open, hard, finished or extra",
     [](const Words& words) { print(describeThumb(words.integer(0))); }},
};

const Tours kTours{{{"world maps", visitEveryMap}}};

}  // namespace

void openMap(int truck) {
    RedirectToWorld(truck);
    // Returns after the scene change, so that the next step finds the new map and not the one
    // being left.
    waitUntil([] { return !director().isChangingScene(); }, 1);
}

void tapLevel(int level) {
    constexpr float kNearEnough = 250;
    constexpr float kLongestDrag = 300;
    // Handles are tested again after game time has run, because the map or the thumbnail may go
    // away meanwhile.
    const Handle<LevelScreen> map = &runningMap();
    const Handle<LevelThumb> thumb = map->thumbOf(level);
    if (!thumb) throw Failure(format("level %d is not on the map", level));

    waitUntil([&] { return !map || !map->isBusy(); }, 10);
    const Vec2 middle{director().visibleSize().width / 2, kScreenCenter.y};
    // Stops when a drag no longer moves the thumbnail, as at the end of the map, or when it is
    // near the middle. With the middle at 480 and the thumbnail at 1500, half the gap is 510, cut
    // to a drag of 300; the map moves 600 and the thumbnail lands at 900. The next drag of 210
    // brings it to 480.
    for (float before = 0; thumb && thumb->worldPosition().x != before;) {
        before = thumb->worldPosition().x;
        if (std::abs(middle.x - before) < kNearEnough) break;
        // The map moves twice as far as the finger.
        drag(middle, middle + Vec2(std::clamp((middle.x - before) / 2, -kLongestDrag, kLongestDrag), 0));
    }
    // The position is read anew, since the last drag has moved the thumbnail.
    if (thumb) tap(thumb->worldPosition());
}

}  // namespace playtest
