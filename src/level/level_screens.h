// The screens that the referee and the booster panel open over a running level.
#pragma once

#include <memory>

#include "engine/scene/node.h"

// Children of the booster panel. The card ends by calling its callStartView, the pause screen its ResumeAll.
std::unique_ptr<engine::Node> makeTargetCard();
std::unique_ptr<engine::Node> makePauseScreen();

// Children of the kitchen. They read the results from LastLevelResult.
std::unique_ptr<engine::Node> makeSecondChance();
std::unique_ptr<engine::Node> makeCompleteScreen();
