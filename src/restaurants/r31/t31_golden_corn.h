// The kitchen of restaurant 31: four cookers whose foods wait in storages of three pieces and meet on one mix plate in
// any choice; a mixer that fills the shake glasses by itself, topped with cream and blueberries; and donuts from a
// fryer of three baskets, with berry cream and chocolate syrup.
#pragma once

#include <array>

#include "restaurants/kit/kitchen.h"

// One food of the mix plate, from its store to the storage that holds three cooked pieces.
struct MixLine {
    int store;
    int cooker;
    int storage;
    int pieces;  // The first of the storage's three.
    int food;
    int machine;
    int layer;

    engine::Vec2 storeAt;
    engine::Vec2 cookerAt;
    engine::Vec2 barAt;
    engine::Vec2 storageAt;
    int cookerZ;
    int storageZ;

    const char* storePicture;
    // The pieces heaped on the store, numbered from 2, which hop one after another as it gives.
    const char* heapPictures;
    int heapPieces = 1;
    const char* cookerPicture;
    PartRows cookerParts;
    Hook dress;
    engine::Vec2 cookerAnchor{0.5, 0.5};  // Where the cooker stands and squashes on its canvas.
    // The bed of coals under a grill, which stays on the counter while the grill is locked.
    const char* basePicture = nullptr;
    const char* storagePicture;
    std::array<const char*, 3> piecePictures;
    // Where each of them lies on the storage's canvas, from its lower left corner.
    std::array<engine::Vec2, 3> pieceSpots;
    const char* restPicture;  // In the storage's place while the food is locked.

    const char* sound;
    SoundMoment soundAt;
    float soundShare;  // Of the cook time from soundAt, in place of until the food is ready, where above 0.
    TimedHook onStart;
    Entrance entrance;
    // What the mix plate does as the food lands, where the food's pieces come each in their own way.
    Hook onPlate;
    float hopStagger;
};

class T31_GoldenCorn : public Kitchen {
public:
    T31_GoldenCorn();

private:
    void setupPlayArea() override;
    void setupShake();
    void setupDonut();
    void setupMixPlate();
    void addMixLine(GroupRef plate, const MixLine& line);
};
