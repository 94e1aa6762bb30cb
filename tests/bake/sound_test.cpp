/*
 * Performs short sound descriptions and measures the samples, then bakes .sounds files to see
 * which names may share a sound. The samples alternate between left and right, so the measurements
 * step by two to stay on one side. Mistakes are recognised by the file name and line in the error.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/io/temp_folder.h"
#include "sound/score.h"
#include "sound/vorbis.h"
#include "steps.h"

namespace bake {
namespace {

using testing::HasSubstr;

std::vector<float> samplesOf(const std::string& description) {
    const engine::TempFolder folder;
    writeFile(folder / "test.sounds", description);
    const XmlSource source(folder / "test.sounds");
    // Performs the first element of the file, so a description holds one sound.
    return perform(source, source.root().first_child()).samples();
}

// Of the left side, counted over a fifth of a second.
double pitchAt(const std::vector<float>& samples, double seconds) {
    const auto first = static_cast<size_t>(seconds * kSampleRate);
    int rises = 0;
    // Counts the upward crossings of zero. A tone of 440 Hz has 88 in a fifth of a second, and 88
    // * 5 = 440, so one crossing more or less is 5 Hz. The samples must reach a little beyond that
    // fifth.
    for (size_t i = first; i < first + kSampleRate / 5; ++i) rises += samples[2 * i] < 0 && samples[2 * i + 2] >= 0;
    return rises * 5;
}

TEST(Sound, NotesAndChordTonesSoundOnTimeAndInTune) {
    const auto samples = samplesOf(R"(<sound length="2.5" step=".5" chords="Dm Bb7">
        <notes>A4 - | F#5</notes><backing at="1.5" from="C4">3</backing></sound>)");
    // Measured a tenth of a second into each step of .5, the dash having held A4 into the second.
    // The backing plays the third of each chord: F4 over the D of Dm, then D5 over the B flat of
    // Bb7.
    EXPECT_NEAR(pitchAt(samples, 0.6), 440, 5);
    EXPECT_NEAR(pitchAt(samples, 1.1), 740, 5);
    EXPECT_NEAR(pitchAt(samples, 1.6), 349, 5);
    EXPECT_NEAR(pitchAt(samples, 2.1), 587, 5);
}

TEST(Sound, LoudnessFollowsTheLevelNotTheGainAndNeverClips) {
    const auto peakOf = [](const std::string& level, const std::string& gain) {
        return std::ranges::max(samplesOf("<sound length='1' level='" + level +
                                          "'><tone pitch='1000' length='1' gain='" + gain + "'/></sound>"));
    };
    // A level of -20 dB is 0.1, and the peak of a sine is the square root of 2 times its mean
    // level, about 0.141. Gains of 50 and .01 end up alike.
    EXPECT_NEAR(peakOf("-20", "50"), 0.1 * std::sqrt(2), 0.005);
    EXPECT_NEAR(peakOf("-20", ".01"), 0.1 * std::sqrt(2), 0.005);
    EXPECT_LT(peakOf("6", "1"), 0.9);
}

TEST(Sound, ANoteAndItsEchoCrossALoopsSeamSmoothly) {
    const auto samples =
        samplesOf(R"(<sound length="1" loop="true" room="1"><tone at=".8" pitch="201" length=".4"/></sound>)");
    // The tone runs from .8 to 1.2 in a loop of 1, so what sounds at 0 is its wrapped end.
    EXPECT_NEAR(pitchAt(samples, 0), 201, 5);
    float steepest = 0;
    for (size_t i = 2; i < samples.size(); i += 2) steepest = std::max(steepest, std::abs(samples[i] - samples[i - 2]));
    // The step from the last left sample to the first may be no larger than the steepest step
    // within the sound.
    EXPECT_LE(std::abs(samples.front() - samples[samples.size() - 2]), steepest);
}

// Noise and scatter are the parts that draw on chance, so they are what must repeat.
TEST(Sound, TheSameDescriptionGivesTheSameBytes) {
    const std::string crackle =
        R"(<sound length=".3"><scatter count="9" over=".2" spread="1"><noise/></scatter></sound>)";
    EXPECT_EQ(encodeVorbis(samplesOf(crackle), kSampleRate), encodeVorbis(samplesOf(crackle), kSampleRate));
}

TEST(Sound, AMistakeNamesItsLine) {
    for (const std::string line :
         {"<notes>H4</notes>", "<tone voice='kazoo'/>", "<tone pich='3'/>", "<noise gain='x'/>", "<hum/>"}) {
        EXPECT_THAT([&] { samplesOf("<sound length='1'>\n<tone/>\n" + line + "</sound>"); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr("test.sounds:3:")))
            << line;
    }
}

// Bakes one .sounds file and gives the error, if any.
std::string failureOf(const std::string& sounds) {
    const engine::TempFolder folder;
    writeFile(folder / "assets/test.sounds", sounds);
    try {
        Bake bake({folder / "assets", folder / "packages", folder / "out", folder / "cache", folder / "ledger", 2});
        bakeSounds(bake);
        bake.finish();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

TEST(Sound, TwoNamesAreTwoSoundsThoughOneMayBeSpeltTwice) {
    // Begins in the middle of the tag, so that each case can put its own name in front.
    const std::string tick = "length='.05'><tone pitch='900' length='.05'/></sound>";
    const std::string tock = "length='.05'><tone pitch='300' length='.05'/></sound>";
    // Case, doubled spaces and the endings _COMMON and _TRUCK with a number do not make another
    // name here, whereas "LEFT" below does.
    EXPECT_EQ(failureOf("<sound name='TICK_COMMON|tick|TICK  _TRUCK 3' " + tick), "no error");
    EXPECT_EQ(failureOf("<sound name='TICK_COMMON' " + tick + "\n<sound name='TOCK_COMMON' " + tock), "no error");
    EXPECT_THAT(failureOf("<sound name='TICK_TRUCK 1|LEFT TICK_TRUCK 2' " + tick),
                HasSubstr(R"(test.sounds:1: "LEFT TICK_TRUCK 2" is the same sound as "TICK_TRUCK 1")"));
    EXPECT_THAT(failureOf("<sound name='TICK' " + tick + "\n<sound name='TOCK' " + tick),
                HasSubstr(R"(test.sounds:2: "TOCK" is the same sound as "TICK")"));
}

}  // namespace
}  // namespace bake
