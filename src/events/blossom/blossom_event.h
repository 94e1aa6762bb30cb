// Blossom Plant Event: once it is started, some customers carry flowers. Five gifts wait at five totals and are taken
// in order, also after the twenty-five days are over. Gifts count from 0.
#pragma once

#include <array>

#include "events/event_registry.h"

inline constexpr const char* kKeyBlossomStarted = "BPEventStarted";
inline constexpr std::array BPEventFlowerTarget{10, 50, 200, 400, 800};
inline constexpr int kBlossomGifts = BPEventFlowerTarget.size();

extern const EventRules kBlossomRules;

int BPEventGetScore();
// Adds to it.
void BPEventSetScore(int flowers);

// How many gifts are taken, which is also the number of the next.
int BPEventIsGiftCollected();
void BPEventSetGiftCollected();
bool isBlossomGiftReady();

// The bar is not to scale: it reaches each gift's mark exactly at that gift's target.
inline constexpr std::array<float, kBlossomGifts> kBlossomMarkPercentages{10, 30, 52, 75, 100};
float blossomBarPercentage(int flowers);
