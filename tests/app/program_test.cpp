// The two programs, run as a person would run them.
#include <gmock/gmock.h>

#include <csignal>

#include "engine/gfx/image.h"
#include "engine/io/files.h"
#include "engine/io/store.h"
#include "engine/io/temp_folder.h"
#include "support/process.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class ProgramTest : public testing::Test {
protected:
    std::vector<std::string> gameCommand(const char* videoDriver) const {
        return {"DISPLAY=",
                "WAYLAND_DISPLAY=",
                std::string("SDL_VIDEODRIVER=") + videoDriver,
                "SDL_AUDIODRIVER=dummy",
                "XDG_DATA_HOME=" + folder.path(),
                builtProgram("skillet-street")};
    }

    int playtest(const std::string& script, std::vector<std::string> options = {}) {
        files::write(folder / "script.play", script);
        options.insert(options.begin(), builtProgram("playtest"));
        options.insert(options.end(), {"script", folder / "script.play"});
        Process process(options);
        const int status = process.wait();
        output = process.output();
        return status;
    }

    const TempFolder folder;
    const std::string profile = folder / "skillet-street/profile/";
    std::string output;
};

TEST_F(ProgramTest, WithoutADisplayTheGameEndsWithOneLine) {
    Process game(gameCommand(""));
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.output(), testing::MatchesRegex("skillet-street: no display[^\n]*\n"));
}

TEST_F(ProgramTest, ASecondGameIsRefusedAndTheFirstSavesWhenTerminated) {
    Process first(gameCommand("offscreen"));
    ASSERT_TRUE(eventually([&] { return files::exists(profile + "progress.db"); }));

    Process second(gameCommand("offscreen"));
    EXPECT_EQ(second.wait(), 1);
    EXPECT_THAT(second.output(), HasSubstr("already running"));

    first.send(SIGTERM);
    EXPECT_EQ(first.wait(), 0) << first.output();
    Store saved;
    ASSERT_EQ(saved.open(profile), Store::OpenResult::Opened);
    EXPECT_TRUE(saved.getBool("SetFirstTimeMusicVolume"));
}

TEST_F(ProgramTest, ThePlayerIsToldOfADamagedSave) {
    ASSERT_EQ(playtest("set Kept 7", {"--profile", profile}), 0);
    files::write(profile + "progress.db", "ruin");
    EXPECT_EQ(playtest("launch\n expect get Kept = 7\n messages", {"--profile", profile}), 0);
    EXPECT_THAT(output, HasSubstr("\nYour saved game was damaged. The last good copy"));
}

TEST_F(ProgramTest, ThePlayerIsToldOnceThatNothingCanBeSaved) {
    files::write(folder / "blocked", "a file where the profile's folder should be");
    EXPECT_EQ(playtest("launch\n set K 1\n wait 3\n set K 2\n wait 3\n messages", {"--profile", folder / "blocked"}),
              1);
    const std::string told =
        "Your progress cannot be saved. Is the disk full, or the folder read-only? The game keeps trying.\n";
    size_t times = 0;
    for (size_t at = output.find(told); at != std::string::npos; at = output.find(told, at + 1)) ++times;
    EXPECT_EQ(times, 1u) << output;
    EXPECT_THAT(output, HasSubstr("progress could not be saved"));
}

TEST_F(ProgramTest, PlaytestTellsFailedChecksFromBadSteps) {
    const struct {
        const char* script;
        int status;
        const char* says;
    } kCases[] = {
        {"setstring K \"two #words\" # why\n expect get K = two \"#words\"\n get K", 0, "two #words\n"},
        {"set K true\n expect get K != 0\n until get K = 1 0\n get K", 0, "1\n"},
        {"\n expect get K = 1", 1, "line 2"},
        {"expect get K != 0", 1, "line 1"},
        {"until get K = 1 2", 1, "line 1"},
        {"press Nothing", 1, "no visible label"},
        {"set K 5\n restart\n expect get K = 5\n expect get K = 6", 1, "line 4"},
        {"\n\n fly", 2, "line 3"},
        {"tap 1", 2, "usage: tap X Y"},
        {"tap 1 2 3", 2, "usage: tap X Y"},
        {"wait soon", 2, "not a number"},
        {"clock 2027-02-30T10:00:00", 2, "line 1"},
        {"expect get K", 2, "line 1"},
        {"type \"open", 2, "quote"},
    };
    for (const auto& [script, status, says] : kCases) {
        EXPECT_EQ(playtest(script), status) << script;
        EXPECT_THAT(output, HasSubstr(says)) << script;
    }
    EXPECT_EQ(playtest("", {"--screen", "wide"}), 2);
}

TEST_F(ProgramTest, AShotHasTheSizeOfTheScreen) {
    ASSERT_EQ(playtest("launch\n shot " + folder / "shot.png", {"--screen", "800x600"}), 0) << output;
    const auto shot = Image::load(folder / "shot.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->size(), (PixelSize{800, 600}));
}

}  // namespace
