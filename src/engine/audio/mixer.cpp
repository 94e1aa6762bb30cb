#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <cmath>
#include <map>

#include "engine/io/log.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 48;
// A looping file of this size is music: decoding it whole would hold up a frame, so it is streamed.
constexpr Sint64 kStreamFromBytes = 96 << 10;

using Samples = std::shared_ptr<Mix_Chunk>;

// A channel belongs to its voice until the voice is destroyed, also after the sound has ended.
std::array<bool, kChannels> channelTaken{};
bool streamTaken = false;

// The sound system that SDL falls back on under Linux prints a line of its own for each step of looking for a device
// that is not there. While the device is opened those go nowhere; the caller says once what became of it.
class QuietAlsa {
public:
    QuietAlsa() {
        library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (library_) setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&silent);
    }
    ~QuietAlsa() {
        // Back to its own handler, for whatever goes wrong once the device plays.
        if (setHandler_) setHandler_(nullptr);
        if (library_) dlclose(library_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);

    static void silent(const char*, int, const char*, int, const char*, ...) {}

    void* library_ = nullptr;
    SetHandler setHandler_ = nullptr;
};

int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class ChannelVoice : public Mixer::Voice {
public:
    ChannelVoice(int channel, Samples samples, bool loop, float volume)
        : channel_(channel), samples_(std::move(samples)) {
        channelTaken[channel_] = true;
        Mix_Volume(channel_, toMixerVolume(volume));
        Mix_PlayChannel(channel_, samples_.get(), loop ? -1 : 0);
    }
    ~ChannelVoice() override {
        Mix_HaltChannel(channel_);
        channelTaken[channel_] = false;
    }

    void setVolume(float volume) override { Mix_Volume(channel_, toMixerVolume(volume)); }
    void setPaused(bool paused) override { paused ? Mix_Pause(channel_) : Mix_Resume(channel_); }
    bool hasEnded() const override { return !Mix_Playing(channel_); }

private:
    int channel_;
    Samples samples_;
};

class StreamVoice : public Mixer::Voice {
public:
    StreamVoice(Mix_Music* music, float volume) : music_(music) {
        streamTaken = true;
        Mix_VolumeMusic(toMixerVolume(volume));
        Mix_PlayMusic(music_, -1);
    }
    ~StreamVoice() override {
        Mix_FreeMusic(music_);
        streamTaken = false;
    }

    void setVolume(float volume) override { Mix_VolumeMusic(toMixerVolume(volume)); }
    void setPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    bool hasEnded() const override { return !Mix_PlayingMusic(); }

private:
    Mix_Music* music_;
};

Mix_Music* openIfLong(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    if (SDL_RWsize(file) >= kStreamFromBytes) return Mix_LoadMUS_RW(file, SDL_TRUE);
    SDL_RWclose(file);
    return nullptr;
}

}  // namespace

struct Mixer::Cache {
    std::map<std::string, Samples> decoded;

    const Samples& load(const std::string& path) {
        const auto [entry, isNew] = decoded.try_emplace(path);
        if (isNew) {
            entry->second = Samples(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
            if (!entry->second) logWarning("cannot play %s: %s", path, Mix_GetError());
        }
        return entry->second;
    }
};

std::unique_ptr<Mixer> Mixer::open() {
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::Mixer() : cache_(std::make_unique<Cache>()) {}

Mixer::~Mixer() {
    cache_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Mixer::Voice> Mixer::start(const std::string& path, bool loop, float volume) {
    if (loop && !streamTaken) {
        if (auto* music = openIfLong(path)) return std::make_unique<StreamVoice>(music, volume);
    }
    const auto& samples = cache_->load(path);
    for (int channel = 0; samples && channel < kChannels; ++channel) {
        if (!channelTaken[channel]) return std::make_unique<ChannelVoice>(channel, samples, loop, volume);
    }
    return nullptr;
}

void Mixer::unload(const std::string& path) {
    cache_->decoded.erase(path);
}

}  // namespace engine::audio
