// The game's own steps for action sequences.
#pragma once

#include <string>

#include "engine/scene/action.h"

// Plays a sound for exactly `seconds`: it is cut off then, or as soon as the action is stopped.
engine::Action SoundAction(std::string file, float seconds, bool loop = false);
// The same for a sound that is playing already, by its id: it does not wait for the next frame to be heard.
engine::Action SoundAction(int playing, float seconds);
// Starts a sound, takes no time and lets it ring out.
engine::Action soundCue(std::string file);
engine::Action ZorderLocalAction(int z);
