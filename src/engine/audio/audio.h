// Sounds addressed by id. Files are found through the search paths and recognised by content, whatever their ending.
//
// Without a device (none is opened in tests) everything works the same in silence, and sounds end at once unless
// they loop.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

// Ids start at 1 and are never used twice; an id whose sound has ended is ignored.
using SoundId = int;
inline constexpr SoundId kNoSound = 0;

// A file that is not there is reported as missing, here and in play.
bool exists(std::string_view file);

SoundId play(std::string_view file, bool loop = false, float volume = 1);
void setVolume(SoundId id, float volume);
void pause(SoundId id);
void resume(SoundId id);
void stop(SoundId id);
void pauseAll();
void resumeAll();
void stopAll();

void unload(std::string_view file);

// For tests and tools.
struct Sound {
    SoundId id = kNoSound;
    std::string file;
    bool loop = false;
    float volume = 1;
    bool paused = false;
};
// The sounds that have not ended, oldest first.
std::vector<Sound> playing();
// The files of the latest few hundred sounds that were started, oldest first.
const std::vector<std::string>& history();
// The files of the latest few hundred sounds that were stopped by their id, oldest first, whether or not they were
// still sounding: without a device a sound has ended at once, and this still tells when the game would cut it.
const std::vector<std::string>& stopped();
// Empties both lists.
void clearHistory();
// How many seconds the file sounds when it plays to its end once, read from its header and last page: 0 when it is
// missing or is neither Ogg Vorbis nor PCM WAV.
double length(std::string_view file);

// For the main loop. Returns false when there is no device.
bool openDevice();
void closeDevice();
// Holds all output while the game is in the background, leaving each sound's own pause as it is.
void setSuspended(bool suspended);

}  // namespace engine::audio
