// All sound goes through here. A missing file plays nothing and gives the id 0, which stopEffect accepts.
#pragma once

#include <string>

// The settings and volumes are this file's own: everyone reads them here, and only the functions below change them.

// The player's settings, 0 to 1.
extern const float& music;
extern const float& effects;

// Reads the stored settings (full volume at the first run) and applies them.
void loadVolumeSettings();
// These store, remember and apply a setting.
void saveMusicSetting(float volume);
void saveEffectsSetting(float volume);

// The volumes in force; never quite 0.
extern const float& MusicVolume;
extern const float& EffectVolume;
void setMusicVolume(float volume);
void setEffectVolume(float volume);  // For effects started later.

// Effects.
int playSound(const std::string& file, bool loop = false);
void stopEffect(int id);
// Ends the looping and the paused effects, which nobody would end once their scene is gone; the others ring out.
void stopAllEffect();
// The music plays on through the pause.
void pauseAllEffectss();
void resumeAllEffectss();

// Music always loops.
extern const int& MusicId;
extern const std::string& Str_MusicFileName;
int playMusic(const std::string& file);
// Silences the playing music without changing MusicVolume.
void setMusicVolumeZero();

// Sounds that many screens share.
void ButtonSound();
void PopupIn_SFX();
void Sound_CommonTap();
void Sound_ItemPrepared();
void Sound_FoodBurn();
void Sound_CoinAdd();
void Sound_CoinGo();
void Sound_KeyAddSpark();
void Sound_LevelAdd();
