/*
 * Keeps a table of sounds by id and drives a mixer voice for each while a device is open. play
 * finds the file, clears out ended sounds, takes the next id and starts a voice; the calls that
 * take an id look it up and do nothing to the table when it is gone. Without a mixer the entries
 * have no voice, yet the table and the histories work the same. Suspension is kept apart from each
 * sound's own pause, and setPaused joins the two.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>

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
// Ids rise, so the map's order is also the order of starting, oldest first.
std::map<SoundId, Playing> sounds;
std::vector<std::string> started;
std::vector<std::string> cut;
// The files of the latest ids, kept past their sound's end so that a stop by id can still be told.
std::map<SoundId, std::string> startedFiles;
SoundId lastId = kNoSound;
bool isSuspended = false;

// Gives 1 for 1.7 and 0 for -0.2. A NaN fails the comparison and becomes 0 as well.
float clamped(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

std::string locate(std::string_view file) {
    auto path = files::find(file);
    if (path.empty()) reportMissing("sound", file);
    return path;
}

// A sound with a voice lasts until the voice has ended. One without a voice is dropped at once
// unless it loops, and then it stays until it is stopped.
void forgetEnded() {
    std::erase_if(sounds, [](const auto& entry) {
        const auto& [sound, voice] = entry.second;
        return voice ? voice->hasEnded() : !sound.loop;
    });
}

void keepLatest(std::vector<std::string>& files, std::string_view file) {
    // Half is dropped at a time, so that a full list is not shifted at every sound: 500 entries
    // become 250, and 251 with the new one.
    if (files.size() == kHistoryLength) files.erase(files.begin(), files.begin() + kHistoryLength / 2);
    files.emplace_back(file);
}

void remember(SoundId id, std::string_view file) {
    keepLatest(started, file);
    if (startedFiles.size() == kHistoryLength) {
        startedFiles.erase(startedFiles.begin(), std::next(startedFiles.begin(), kHistoryLength / 2));
    }
    startedFiles.emplace(id, file);
}

// Little-endian fields at `at`, or nothing when the bytes end first.
template <typename T>
std::optional<T> fieldAt(const std::string& bytes, std::size_t at) {
    // The first test keeps the subtraction in the second from wrapping round. The copy below is
    // needed because a field may lie at an unaligned offset.
    if (at > bytes.size() || bytes.size() - at < sizeof(T)) return std::nullopt;
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    return value;
}

// A PCM WAV file: the data chunk's bytes over the bytes a second.
double waveLength(const std::string& bytes) {
    std::optional<std::uint32_t> bytesPerSecond;
    // Chunks begin after the 12 bytes of "RIFF", the size and "WAVE"; each has a 4-byte name and a
    // 4-byte size.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const auto size = fieldAt<std::uint32_t>(bytes, at + 4);
        if (!size) break;
        // The byte rate lies 8 bytes into the chunk's content, hence 16 from its start.
        if (bytes.compare(at, 4, "fmt ") == 0) bytesPerSecond = fieldAt<std::uint32_t>(bytes, at + 16);
        if (bytes.compare(at, 4, "data") == 0) {
            if (!bytesPerSecond || *bytesPerSecond == 0) return 0;
            // The stated size can exceed what the file holds, so the smaller one counts. With
            // 176400 bytes at 88200 a second the length is 2.
            const std::size_t held = std::min<std::size_t>(*size, bytes.size() - at - 8);
            return static_cast<double>(held) / *bytesPerSecond;
        }
        at += 8 + *size + (*size & 1);
    }
    return 0;
}

// An Ogg Vorbis file: the sample position of its last page (the one marked as the end of the stream) over the rate
// that its first header gives.
double vorbisLength(const std::string& bytes) {
    constexpr std::size_t kPageHeader = 27;
    constexpr char kEndOfStream = 4;
    const auto segments = fieldAt<std::uint8_t>(bytes, kPageHeader - 1);
    const std::size_t packet = kPageHeader + segments.value_or(0);
    // The 16 bytes asked for cover the rate at offset 12, so it can be read below without a test.
    // With one segment the packet starts at 28 and the rate at 40.
    if (!segments || bytes.size() < packet + 16 || bytes.compare(packet, 7, "\x01vorbis") != 0) return 0;
    const auto rate = fieldAt<std::uint32_t>(bytes, packet + 12);
    // Searches backwards for the last page marked as the end. Stopping at 0 also keeps last - 1
    // from wrapping round.
    for (auto last = bytes.rfind("OggS"); last != std::string::npos && last > 0; last = bytes.rfind("OggS", last - 1)) {
        const auto flags = fieldAt<char>(bytes, last + 5);
        const auto samples = fieldAt<std::int64_t>(bytes, last + 6);
        if (!flags || !samples || !(*flags & kEndOfStream)) continue;
        return *rate == 0 || *samples < 0 ? 0 : static_cast<double>(*samples) / *rate;
    }
    return 0;
}

void setPaused(Playing& entry, bool paused) {
    entry.sound.paused = paused;
    // The voice is held for either reason, while the entry remembers just the sound's own pause.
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
    remember(++lastId, file);
    auto& entry = sounds[lastId];
    entry.sound = {lastId, std::string(file), loop, clamped(volume)};
    if (mixer) entry.voice = mixer->start(path, loop, entry.sound.volume);
    // Not needless for a new sound: one started during suspension has its voice held here.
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
    // Noted even when the sound had already ended, as long as the id is among those still
    // remembered. stopAll makes no such note.
    if (const auto file = startedFiles.find(id); file != startedFiles.end()) keepLatest(cut, file->second);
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
    // Uses files::find directly, so a file that is not there is not reported as missing.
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

const std::vector<std::string>& stopped() {
    return cut;
}

void clearHistory() {
    // startedFiles is left alone, so a sound started earlier can still be noted when it is
    // stopped.
    started.clear();
    cut.clear();
}

double length(std::string_view file) {
    const auto path = locate(file);
    const auto bytes = path.empty() ? std::nullopt : files::read(path);
    if (!bytes) return 0;
    // The size is tested first, since comparing from position 8 would throw on a shorter string.
    if (bytes->size() >= 12 && bytes->starts_with("RIFF") && bytes->compare(8, 4, "WAVE") == 0) {
        return waveLength(*bytes);
    }
    if (bytes->starts_with("OggS")) return vorbisLength(*bytes);
    return 0;
}

bool openDevice() {
    // An open mixer is kept. Sounds started before there was one stay silent, as a voice is given
    // in play alone.
    if (!mixer) mixer = Mixer::open();
    return mixer != nullptr;
}

void closeDevice() {
    // The voices must end before the mixer they belong to.
    stopAll();
    mixer.reset();
}

void setSuspended(bool suspended) {
    isSuspended = suspended;
    // Applies each sound's own pause again: after a suspension, one that the game had paused stays
    // paused and the rest go on.
    for (auto& [id, entry] : sounds) setPaused(entry, entry.sound.paused);
}

}  // namespace engine::audio
