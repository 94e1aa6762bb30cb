// The sound device and its channels. Only audio.cpp uses it.
#pragma once

#include <memory>
#include <string>

namespace engine::audio {

class Mixer {
public:
    // One sound on the device. Destroying it stops the sound.
    class Voice {
    public:
        virtual ~Voice() = default;
        virtual void setVolume(float volume) = 0;
        virtual void setPaused(bool paused) = 0;
        virtual bool hasEnded() const = 0;
    };

    // Null when there is no device.
    static std::unique_ptr<Mixer> open();
    // Every voice must be gone by now.
    ~Mixer();

    // Null when the file cannot be decoded or every channel is busy.
    std::unique_ptr<Voice> start(const std::string& path, bool loop, float volume);
    void unload(const std::string& path);

private:
    struct Cache;

    Mixer();

    std::unique_ptr<Cache> cache_;
};

}  // namespace engine::audio
