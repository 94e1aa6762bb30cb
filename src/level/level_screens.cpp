/*
 * Hides the screen classes behind Node pointers; the caller owns each new screen until it hands it
 * to a parent.
 */
#include "level/level_screens.h"

#include "level/screens/complete_screen.h"
#include "level/screens/pause_screen.h"
#include "level/screens/second_chance.h"
#include "level/screens/target_card.h"
#include "state/level_state.h"
#include "state/registry.h"

using namespace engine;

std::unique_ptr<Node> makeTargetCard() {
    return make<KQTargetPopup>();
}

std::unique_ptr<Node> makePauseScreen() {
    return make<KQPauseScreen>();
}

std::unique_ptr<Node> makeSecondChance() {
    return make<KQSecondChance>();
}

std::unique_ptr<Node> makeCompleteScreen() {
    // Asked at each call, so the choice follows the current truck.
    if (isEventTruck()) return makeEventLevelComplete();
    return make<KQCompleteScreen>();
}
