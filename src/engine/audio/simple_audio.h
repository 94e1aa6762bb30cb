// Effects that share one volume, and one channel of background music, on the same mixer as audio.h.
#pragma once

#include <string_view>

#include "engine/audio/audio.h"

namespace engine::simple_audio {

// Effects. They are unloaded and stopped one by one through audio.h.
audio::SoundId playEffect(std::string_view file, bool loop = false);
// Also changes the effects that are playing.
void setEffectsVolume(float volume);
void pauseEffects();

// Music. A new piece replaces the one that is playing.
void playMusic(std::string_view file, bool loop = true);
void stopMusic();

}  // namespace engine::simple_audio
