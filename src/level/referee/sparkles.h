// Particle effects that are made once and fired many times.
#pragma once

#include <string_view>

#include "engine/fx/particles.h"
#include "engine/scene/action.h"

// Adds the effect, stopped.
engine::ParticleSystem* addSparkles(engine::Node& parent, std::string_view file, engine::Vec2 position, int z);

// Actions that fire and stop the node they run on, if it is an effect, and the effects below it.
engine::Action startSparkles();
engine::Action stopSparkles();
