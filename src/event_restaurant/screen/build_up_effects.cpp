/*
 * Books the star payment and flies icons between nodes that may have different parents, by turning
 * their world positions into points of the layer.
 */
#include "event_restaurant/screen/build_up_effects.h"

#include "events/build_up/build_up_progress.h"
#include "state/level_state.h"
#include "state/sound.h"
#include "widgets/reward_effects.h"
#include "widgets/screen.h"

using namespace engine;

void StarDeductEffect(const Node& destination, Node& layer, int count) {
    DecTruckTotalStar(kEventTruck, count);
    Sound_CoinAdd();
    // Already a point of the layer, unlike the destination; HeightAdjust keeps it with the top
    // edge.
    const Vec2 starCounter{935, 612 + HeightAdjust};
    flyIcons(&layer, {.picture = "BUE_US1_PSStar.png", .count = count, .scale = 0.8f, .seconds = 0.3f}, starCounter,
             layer.toLocal(destination.worldPosition()));
}

void AddCapEffect(const Node& bar, const Node& object, Node& layer) {
    flyIcons(&layer, {.picture = "BUE_T1_RPCap.png", .count = 1, .scale = 1, .seconds = 0.8f},
             layer.toLocal(object.worldPosition()), layer.toLocal(bar.worldPosition()));
}
