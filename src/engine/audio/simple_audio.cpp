/*
 * Splits the sounds of audio.h into one piece of music, remembered by its id, and effects, which
 * are all other sounds listed as playing.
 */
#include "engine/audio/simple_audio.h"

namespace engine::simple_audio {
namespace {

audio::SoundId music = audio::kNoSound;
float musicVolume = 1;
float effectsVolume = 1;

void forEachEffect(const auto& action) {
    for (const auto& sound : audio::playing()) {
        if (sound.id != music) action(sound.id);
    }
}

}  // namespace

audio::SoundId playEffect(std::string_view file, bool loop) {
    return audio::play(file, loop, effectsVolume);
}

void setEffectsVolume(float volume) {
    // Kept as well as applied, so that effects started later get the same volume as those already
    // playing.
    effectsVolume = volume;
    forEachEffect([volume](audio::SoundId id) { audio::setVolume(id, volume); });
}

void pauseEffects() {
    forEachEffect(audio::pause);
}

void playMusic(std::string_view file, bool loop) {
    stopMusic();
    music = audio::play(file, loop, musicVolume);
}

void stopMusic() {
    audio::stop(music);
}

}  // namespace engine::simple_audio
