/*
 * Builds pieces that the level screens share, and offers two ways out of them: off the event
 * kitchen's host, or back to the map.
 */
#include "level/screens/screen_parts.h"

#include "state/level_state.h"
#include "state/sound.h"
#include "widgets/figures.h"
#include "widgets/navigation.h"

using namespace engine;

std::string shiftTitle() {
    const bool withShift = !IsExtraShiftEnable && !isEventTruck();
    return format(withShift ? "%s %d-%d" : "%s %d", MultiLanguage("LEVEL"), WhichLevel, WhichSubLevel);
}

ChefStage addChefStage(Node* parent) {
    auto* window = createTPSprite(parent, "Common_RaysBack.png", {567, 375});
    createTPSprite(window, "Common_Rays.png", centerOf(window, {0, -50}));
    return {window, addPopupChef(window, {window->width() / 2, 40}, 0.58f)};
}

MSSprite* addScoreBox(Node* parent, std::string_view caption, float captionSize, Size captionBox) {
    auto* box = createTPSprite(parent, "CommonScorePopup.png", {568, 243});
    addLabel(box, caption, {208, 149}, {.size = captionSize, .box = captionBox, .color = kInk, .bold = true});
    return box;
}

// The overlay goes on the host, not on `screen`, which leaves with the play area. On false nothing
// has been stopped or removed, so the caller still has to leave another way.
bool leaveEventKitchen(Node* screen) {
    auto* host = screen->ancestor<EventKitchenHost>();
    if (!host) return false;
    stopAllEffect();
    showLoadingScreen(dynamic_cast<Node*>(host), 100000, true);
    host->RemovePlayArea();
    return true;
}

// The lock comes first, so that no tap acts on the screen in the 3 seconds before the redirect.
void returnToMap(TapLayer* screen) {
    screen->lockForGood();
    showLoadingScreen(screen, 1000, true);
    screen->lockThen(3, [] { RedirectToWorld(RunningTruck); });
}
