#include "engine/audio/audio.h"

#include <algorithm>
#include <map>

#include "engine/audio/mixer.h"
#include "engine/io/files.h"
#include "engine/io/missing.h"

namespace engine::audio {
namespace {

constexpr size_t kHistoryLength = 500;

struct Playing {
    Sound sound;
    std::unique_ptr<Mixer::Voice> voice;  // Null when the sound is silent.
};

// Declared in this order so that the voices end before their mixer does.
std::unique_ptr<Mixer> mixer;
std::map<SoundId, Playing> sounds;
std::vector<std::string> started;
SoundId lastId = kNoSound;
bool isSuspended = false;

float clamped(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

std::string locate(std::string_view file) {
    auto path = files::find(file);
    if (path.empty()) reportMissing("sound", file);
    return path;
}

void forgetEnded() {
    std::erase_if(sounds, [](const auto& entry) {
        const auto& [sound, voice] = entry.second;
        return voice ? voice->hasEnded() : !sound.loop;
    });
}

void remember(std::string_view file) {
    if (started.size() == kHistoryLength) started.erase(started.begin(), started.begin() + kHistoryLength / 2);
    started.emplace_back(file);
}

void setPaused(Playing& entry, bool paused) {
    entry.sound.paused = paused;
    if (entry.voice) entry.voice->setPaused(paused || isSuspended);
}

Playing* findPlaying(SoundId id) {
    const auto found = sounds.find(id);
    return found == sounds.end() ? nullptr : &found->second;
}

}  // namespace

bool exists(std::string_view file) {
    return !locate(file).empty();
}

SoundId play(std::string_view file, bool loop, float volume) {
    const auto path = locate(file);
    if (path.empty()) return kNoSound;
    forgetEnded();
    remember(file);
    auto& entry = sounds[++lastId];
    entry.sound = {lastId, std::string(file), loop, clamped(volume)};
    if (mixer) entry.voice = mixer->start(path, loop, entry.sound.volume);
    setPaused(entry, false);
    return lastId;
}

void setVolume(SoundId id, float volume) {
    auto* entry = findPlaying(id);
    if (!entry) return;
    entry->sound.volume = clamped(volume);
    if (entry->voice) entry->voice->setVolume(entry->sound.volume);
}

void pause(SoundId id) {
    if (auto* entry = findPlaying(id)) setPaused(*entry, true);
}

void resume(SoundId id) {
    if (auto* entry = findPlaying(id)) setPaused(*entry, false);
}

void stop(SoundId id) {
    sounds.erase(id);
}

void pauseAll() {
    for (auto& [id, entry] : sounds) setPaused(entry, true);
}

void resumeAll() {
    for (auto& [id, entry] : sounds) setPaused(entry, false);
}

void stopAll() {
    sounds.clear();
}

void unload(std::string_view file) {
    if (mixer) mixer->unload(files::find(file));
}

std::vector<Sound> playing() {
    forgetEnded();
    std::vector<Sound> all;
    for (const auto& [id, entry] : sounds) all.push_back(entry.sound);
    return all;
}

const std::vector<std::string>& history() {
    return started;
}

void clearHistory() {
    started.clear();
}

bool openDevice() {
    if (!mixer) mixer = Mixer::open();
    return mixer != nullptr;
}

void closeDevice() {
    stopAll();
    mixer.reset();
}

void setSuspended(bool suspended) {
    isSuspended = suspended;
    for (auto& [id, entry] : sounds) setPaused(entry, entry.sound.paused);
}

}  // namespace engine::audio
