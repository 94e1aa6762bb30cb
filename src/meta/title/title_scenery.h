// The title screen's picture: the street, the chef at her counter, the floating dishes and the logo.
#pragma once

#include "engine/scene/node.h"

void addTitleScenery(engine::Node& layer);
