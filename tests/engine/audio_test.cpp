#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/audio/simple_audio.h"
#include "engine/io/files.h"
#include "engine/io/missing.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// A mono WAV file whose every sample is `level`, so that the mixed output shows what is playing and how loud.
std::string steadyWave(std::int16_t level, std::uint32_t samples) {
    std::string bytes;
    const auto put = [&bytes](auto... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    bytes += "RIFF";
    put(36 + 2 * samples);
    bytes += "WAVEfmt ";
    put(16, std::int16_t{1}, std::int16_t{1}, 44100, 88200, std::int16_t{2}, std::int16_t{16});
    bytes += "data";
    put(2 * samples);
    for (std::uint32_t i = 0; i < samples; ++i) put(level);
    return bytes;
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        files::addSearchPath(profile.path());
        files::write(profile / "music.mp3", steadyWave(8000, 100'000));  // Long enough to be streamed.
        files::write(profile / "sizzle.mp3", steadyWave(1000, 2000));
    }

    // SDL's disk driver writes what a speaker would get.
    bool mixesTo(int level) const {
        return eventually([&] {
            const auto output = files::read(profile / "speaker.raw").value_or("");
            std::int16_t latest = -1;
            if (output.size() >= 2) std::memcpy(&latest, &output[(output.size() & ~1) - 2], 2);
            return latest == level;
        });
    }
};

TEST_F(AudioTest, MixesMusicAndEffectsByContentWithTheirOwnVolumesAndPauses) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (profile / "speaker.raw").c_str(), 1);
    ASSERT_TRUE(audio::openDevice());

    const auto music = audio::play("music.mp3", true, 0.5f);
    const auto sizzle = audio::play("sizzle.mp3", true);
    EXPECT_TRUE(mixesTo(5000));
    audio::pauseAll();
    audio::resume(music);
    EXPECT_TRUE(mixesTo(4000));
    audio::setSuspended(true);
    EXPECT_TRUE(mixesTo(0));
    audio::setSuspended(false);
    EXPECT_TRUE(mixesTo(4000));
    audio::unload("sizzle.mp3");
    audio::resumeAll();
    audio::setVolume(music, 3);
    EXPECT_TRUE(mixesTo(9000));
    audio::stop(sizzle);

    // The id of a sound that has ended must not reach the sound that took over its channel.
    const auto once = audio::play("sizzle.mp3");
    EXPECT_TRUE(eventually([] { return audio::playing().size() == 1; }));
    audio::play("sizzle.mp3", true);
    audio::stop(once);
    audio::stop(music);
    EXPECT_TRUE(mixesTo(1000));
}

TEST_F(AudioTest, WithoutADeviceSoundsAreSilentButStillAccountedFor) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(audio::openDevice());

    EXPECT_EQ(audio::play("absent.mp3"), audio::kNoSound);
    EXPECT_THAT(missingAssets(), ElementsAre(MissingAsset{"sound", "absent.mp3"}));

    simple_audio::playMusic("sizzle.mp3");
    simple_audio::playMusic("music.mp3");
    simple_audio::playEffect("sizzle.mp3", true);
    simple_audio::setEffectsVolume(0.5f);
    simple_audio::pauseEffects();
    EXPECT_THAT(audio::playing(), ElementsAre(FieldsAre(testing::_, "music.mp3", true, 1, false),
                                              FieldsAre(testing::_, "sizzle.mp3", true, 0.5f, true)));
}

// An Ogg stream of `pages` pages whose first carries a Vorbis identification header at `rate` and whose last, marked
// as the end of the stream, stands at sample `samples`; the pages between stand at sample 1, as a page of sound data
// would before the end.
std::string vorbisStream(std::uint32_t rate, std::int64_t samples, int pages = 3) {
    const auto page = [](char flags, std::int64_t at, const std::string& packet) {
        std::string bytes = "OggS";
        bytes += '\0';
        bytes += flags;
        bytes.append(reinterpret_cast<const char*>(&at), sizeof at);
        bytes.append(12, '\0');  // Serial, sequence and checksum, which the length does not read.
        bytes += '\1';
        bytes += static_cast<char>(packet.size());
        return bytes + packet;
    };
    std::string identification = "\x01vorbis";
    identification.append(4, '\0');
    identification += '\2';
    identification.append(reinterpret_cast<const char*>(&rate), sizeof rate);
    identification.append(14, '\0');
    std::string stream = page(2, 0, identification);
    for (int i = 2; i < pages; ++i) stream += page(0, 1, std::string(40, 'x'));
    return stream + page(4, samples, std::string(40, 'x'));
}

TEST_F(AudioTest, TellsASoundsLengthFromItsFileAndWhichSoundsTheGameStopped) {
    files::write(profile / "pour.mp3", vorbisStream(44100, 264600));
    files::write(profile / "short.mp3", vorbisStream(22050, 11025, 2));
    files::write(profile / "cut.mp3", vorbisStream(44100, 264600).substr(0, 60));
    files::write(profile / "noise.mp3", std::string(100, 'x'));
    const struct {
        const char* file;
        double seconds;
    } kLengths[] = {
        {"pour.mp3", 6.0}, {"short.mp3", 0.5}, {"sizzle.mp3", 2000 / 44100.0},
        {"cut.mp3", 0},    {"noise.mp3", 0},   {"absent.mp3", 0},
    };
    for (const auto& [file, seconds] : kLengths) EXPECT_DOUBLE_EQ(audio::length(file), seconds) << file;

    // Without a device a sound that does not loop has ended at once; that the game stops it by its id is still told.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    ASSERT_FALSE(audio::openDevice());
    const auto pour = audio::play("pour.mp3");
    const auto sizzle = audio::play("sizzle.mp3", true);
    audio::play("short.mp3");
    EXPECT_THAT(audio::playing(), ElementsAre(FieldsAre(sizzle, "sizzle.mp3", true, 1, false)));
    audio::stop(pour);
    audio::stop(sizzle);
    audio::stop(audio::kNoSound);
    EXPECT_THAT(audio::stopped(), ElementsAre("pour.mp3", "sizzle.mp3"));
    audio::clearHistory();
    EXPECT_THAT(audio::stopped(), testing::IsEmpty());
    audio::stop(pour);
    EXPECT_THAT(audio::stopped(), ElementsAre("pour.mp3"));
}

}  // namespace
}  // namespace engine
