// The 19 things that the resort is built from. Each is unbuilt or stands in one of three designs.
#pragma once

#include <array>

#include "engine/core/geometry.h"

// In drawing order.
enum DecorId : int {
    kDecorFloor,
    kDecorTree,
    kDecorWall,
    kDecorBalconyRailing,
    kDecorFlowerPot,
    kDecorWallLamp,
    kDecorSeating,
    kDecorPool,
    kDecorBar,
    kDecorSignBoard,
    kDecorGrass,
    kDecorEntranceRailing,
    kDecorPath,
    kDecorHelipad,
    kDecorHelicopter,
    kDecorCar,
    kDecorTube,
    kDecorChair,
    kDecorSkiBoard,
    kDecorCount,
};

inline constexpr int kUnbuilt = 0;
inline constexpr int kDesignCount = 3;

struct DecorObject {
    const char* name;
    int price;  // In stars.
    const char* icon;
    // The bottom left corner of its thumb in the resort.
    engine::Vec2 thumb;
    // Its picture on the design boxes; the %d is the design.
    const char* board;
};

extern const std::array<DecorObject, kDecorCount> kDecorObjects;
