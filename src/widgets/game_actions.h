// The game's own steps for action sequences.
#pragma once

#include <string>

#include "engine/scene/action.h"

// Plays a sound for exactly `seconds`: it is cut off then, or as soon as the action is stopped.
engine::Action SoundAction(std::string file, float seconds, bool loop = false);
// Starts a sound, takes no time and lets it ring out.
engine::Action soundCue(std::string file);
engine::Action ZorderLocalAction(int z);
