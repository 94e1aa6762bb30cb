/*
 * Holds the volumes and the music's id in one struct, which other code reads through constant
 * references, and passes playing, stopping and pausing on to the audio engine. Saving a setting
 * remembers it, stores it and then applies it. Until loadVolumeSettings has run, both volumes are
 * 1 whatever the store holds.
 */
#include "state/sound.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "state/stored.h"

using namespace engine;

namespace {

constexpr const char* kMusicKey = "Setting_music";
constexpr const char* kEffectsKey = "Setting_effects";
constexpr const char* kEffectsPausedKey = "IsGamePauseonAds";

// Brings any volume into the range from 0.00001 to 1: 0 and below give the former, 3 gives 1.
float audible(float volume) {
    constexpr float kQuietest = 0.00001f;
    return volume > 0 ? std::min(volume, 1.f) : kQuietest;
}

// A damaged value cannot get through: 7 is read as 1, and -2 as 0.
float storedVolume(const char* key) {
    return static_cast<float>(std::clamp(store().getDouble(key), 0.0, 1.0));
}

struct Volumes {
    float music = 1;
    float effects = 1;
    float musicVolume = 1;
    float effectVolume = 1;
    int musicId = 0;
    std::string musicFile;
};

Volumes volumes;

bool isPlayable(const std::string& file) {
    constexpr std::size_t kExtensionLength = 4;
    return file.size() > kExtensionLength && audio::exists(file);
}

}  // namespace

const float& music = volumes.music;
const float& effects = volumes.effects;
const float& MusicVolume = volumes.musicVolume;
const float& EffectVolume = volumes.effectVolume;
const int& MusicId = volumes.musicId;
const std::string& Str_MusicFileName = volumes.musicFile;

void loadVolumeSettings() {
    // Asked once and kept for both settings, because asking sets the key: a second call would
    // answer false and read an effects volume not stored yet.
    const bool firstRun = firstTime("SetFirstTimeMusicVolume");
    saveMusicSetting(firstRun ? 1 : storedVolume(kMusicKey));
    saveEffectsSetting(firstRun ? 1 : storedVolume(kEffectsKey));
}

void saveMusicSetting(float volume) {
    volumes.music = volume;
    store().setFloat(kMusicKey, volume);
    store().flush();
    setMusicVolume(volume);
}

void saveEffectsSetting(float volume) {
    volumes.effects = volume;
    store().setFloat(kEffectsKey, volume);
    store().flush();
    setEffectVolume(volume);
}

void setMusicVolume(float volume) {
    volumes.musicVolume = audible(volume);
    audio::setVolume(MusicId, MusicVolume);
}

void setEffectVolume(float volume) {
    volumes.effectVolume = audible(volume);
}

int playSound(const std::string& file, bool loop) {
    return isPlayable(file) ? audio::play(file, loop, EffectVolume) : audio::kNoSound;
}

void stopEffect(int id) {
    audio::stop(id);
}

void stopAllEffect() {
    for (const audio::Sound& sound : audio::playing()) {
        if (sound.id != MusicId && (sound.loop || sound.paused)) audio::stop(sound.id);
    }
    // Clears the mark of a pause. Left set, it would make the next pauseAllEffectss return at
    // once.
    takeFlag(kEffectsPausedKey);
}

void pauseAllEffectss() {
    // The mark makes a second pause do nothing until resumeAllEffectss or stopAllEffect clears it.
    if (!firstTime(kEffectsPausedKey)) return;
    audio::pauseAll();
    audio::resume(MusicId);
}

void resumeAllEffectss() {
    saveBool(kEffectsPausedKey, false);
    audio::resumeAll();
}

int playMusic(const std::string& file) {
    // A file that cannot be played leaves the present music and its name as they are.
    if (!isPlayable(file)) return audio::kNoSound;
    volumes.musicFile = file;
    // Must come before the id is replaced, or the old loop would play on with its id lost.
    audio::stop(MusicId);
    volumes.musicId = audio::play(file, true, audible(MusicVolume));
    return MusicId;
}

void setMusicVolumeZero() {
    audio::setVolume(MusicId, 0);
}

void ButtonSound() {
    playSound("UI TAP_COMMON.mp3");
}

void PopupIn_SFX() {
    playSound("POPUP IN OUT_COMMON.mp3");
}

void Sound_CommonTap() {
    playSound("COMMON TAP _PLAY AREA_COMMON.mp3");
}

void Sound_ItemPrepared() {
    playSound("food progress finish bell.mp3");
}

void Sound_FoodBurn() {
    playSound("food burn.mp3");
}

void Sound_CoinAdd() {
    playSound("coin go effect_play area.mp3");
}

void Sound_CoinGo() {
    Sound_CoinAdd();
}

void Sound_KeyAddSpark() {
    playSound("KEY ADD SPARKLE.mp3");
}

void Sound_LevelAdd() {
    playSound("level number add.mp3");
}
