/*
 * Keeps two stored numbers, the flower score and the count of gifts taken, and derives from them
 * whether a gift waits and how full the bar is. A shift adds its flowers through bankShift; taking
 * a gift raises the count, and at five the run ends early.
 */
#include "events/blossom/blossom_event.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "events/level_counters.h"
#include "state/stored.h"
#include "widgets/tags.h"

using namespace engine;

namespace {

constexpr const char* kScoreKey = "BPEventFlowerScore";
constexpr const char* kGiftsKey = "BPEventGiftBoxCollected";

void BPEventResetValues() {
    saveInt(kScoreKey, 0);
    saveInt(kGiftsKey, 0);
    saveBool(kKeyBlossomStarted, false);
}

void activateBPEvent() {
    if (armForNewRestaurant(kEventBlossomPlant, "BPEventActivateTruck")) BPEventResetValues();
}

EventEntrance entrance() {
    // A gift still waiting keeps the entrance open after the event's time is up.
    if (!isBlossomGiftReady() && !isEventActive(kEventBlossomPlant, true)) return eventIsFinished();
    return {store().getBool(kKeyBlossomStarted) ? kPopupBlossomPlay : kPopupBlossomStart};
}

void bankShift(std::vector<EventCollectable>& shown) {
    const int flowers = takeFlowerCount();
    if (flowers < 1) return;
    shown.push_back({"AEGift_PlantFlower.png", flowers});
    BPEventSetScore(flowers);
}

}  // namespace

const EventRules kBlossomRules{
    .activate = activateBPEvent,
    .entrance = entrance,
    .hasReward = isBlossomGiftReady,
    .bankShift = bankShift,
    .endsEarly = [] { return BPEventIsGiftCollected() == kBlossomGifts; },
};

int BPEventGetScore() {
    return storedCount(kScoreKey);
}

void BPEventSetScore(int flowers) {
    addToStored(kScoreKey, flowers);
}

int BPEventIsGiftCollected() {
    return std::clamp(store().getInt(kGiftsKey), 0, kBlossomGifts);
}

void BPEventSetGiftCollected() {
    saveInt(kGiftsKey, BPEventIsGiftCollected() + 1);
}

bool isBlossomGiftReady() {
    const int next = BPEventIsGiftCollected();
    // The bound comes first: with five gifts taken, next is 5 and would index past the last
    // target.
    return next < kBlossomGifts && BPEventGetScore() >= BPEventFlowerTarget[next];
}

// Interpolates between the marks on either side: 125 flowers lie halfway from 50 to 200, so the
// bar stands halfway from 30 to 52, at 41.
float blossomBarPercentage(int flowers) {
    int reached = 0;
    float percentage = 0;
    for (int gift = 0; gift < kBlossomGifts; ++gift) {
        const int target = BPEventFlowerTarget[gift];
        if (flowers < target) {
            const float share = static_cast<float>(flowers - reached) / static_cast<float>(target - reached);
            return std::lerp(percentage, kBlossomMarkPercentages[gift], share);
        }
        reached = target;
        percentage = kBlossomMarkPercentages[gift];
    }
    return percentage;
}
