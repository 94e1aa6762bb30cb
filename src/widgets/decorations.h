// Small endless or festive effects that screens share.
#pragma once

#include <vector>

#include "engine/scene/node.h"

// Confetti fountains from both lower corners.
void LevelCompleteParticle(engine::Node* parent, int z);

// A sparkle that pops up for ever, at one of `places` after another.
void addCoinGliter(engine::Node* parent, std::vector<engine::Vec2> places, float peakScale = 1);
void addDiamondGliter(engine::Node* parent, std::vector<engine::Vec2> places, float peakScale = 1);
// The same with the world map's sparkles.
void addGliter(engine::Node* parent, std::vector<engine::Vec2> places, float peakScale, bool coin);

// The wobble that invites a tap; nothing for a missing node or one that runs any action.
void addVideoButtonEffect(engine::Node* button);
// The beat that some screens give a video icon instead: twice it tilts to -10 degrees at 1.1 times its size and back,
// 0.1 s each way, then it rests `rest` seconds, for ever. Nothing for a missing node or one that runs any action.
void addVideoIconBeat(engine::Node* icon, float rest);
// The swirl under a hard level's thumbnail.
void addHardLevelEffect(engine::Node* thumbnail);

// Rocks to -degrees, to +degrees and back upright, `times` over, each move taking `seconds`.
engine::Action wiggle(float degrees, float seconds, int times = 1);
