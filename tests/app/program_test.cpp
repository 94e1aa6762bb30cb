// The two programs, run as a person would run them.
#include <gmock/gmock.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/core/format.h"
#include "engine/core/geometry.h"
#include "engine/gfx/image.h"
#include "engine/io/files.h"
#include "engine/io/store.h"
#include "engine/io/temp_folder.h"
#include "engine/platform/window_place.h"
#include "playtest/damage/hostile_files.h"
#include "support/deep_folder.h"
#include "support/loopback_site.h"
#include "support/process.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class ProgramTest : public testing::Test {
protected:
    std::vector<std::string> gameCommand(const char* videoDriver, const char* audioDriver = "dummy") const {
        return {"DISPLAY=",
                "WAYLAND_DISPLAY=",
                std::string("SDL_VIDEODRIVER=") + videoDriver,
                std::string("SDL_AUDIODRIVER=") + audioDriver,
                "ALSA_CONFIG_PATH=" + folder / "asound.conf",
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

TEST_F(ProgramTest, ASecondGameIsRefusedInThePlayersLanguageAndTheFirstSavesWhenTerminated) {
    {
        Store chosen;
        ASSERT_TRUE(files::makeFolders(profile));
        ASSERT_EQ(chosen.open(profile), Store::OpenResult::Opened);
        chosen.setInt("HLanguageID", 10);
        ASSERT_TRUE(chosen.close());
    }
    Process first(gameCommand("offscreen"));
    ASSERT_TRUE(eventually([&] { return Store::peekInt(profile, "SetFirstTimeMusicVolume").has_value(); }));

    Process second(gameCommand("offscreen"));
    EXPECT_EQ(second.wait(), 1);
    EXPECT_THAT(second.output(), HasSubstr("läuft bereits ein anderes Spiel"));

    first.send(SIGTERM);
    EXPECT_EQ(first.wait(), 0) << first.output();
    Store saved;
    ASSERT_EQ(saved.open(profile), Store::OpenResult::Opened);
    EXPECT_TRUE(saved.getBool("SetFirstTimeMusicVolume"));
}

// The sound system looks for a card that is not there, and would say so at every step of looking.
TEST_F(ProgramTest, WithoutASoundDeviceTheGameSaysSoInOneLine) {
    ASSERT_TRUE(files::write(folder / "asound.conf", "pcm.!default { type hw card NoSuchCard }\n"));
    Process game(gameCommand("offscreen", "alsa"));
    ASSERT_TRUE(eventually([&] { return files::exists(profile + "progress.db"); }));
    game.send(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_THAT(game.output(),
                testing::MatchesRegex("warning: no sound device, so the game plays in silence [^\n]*\n"));
}

TEST_F(ProgramTest, AWindowFileFarTooLargeIsSetAsideAndTheGamePlays) {
    const std::string place = profile + "window.plist";
    files::write(place, "");
    ASSERT_EQ(::truncate(place.c_str(), std::int64_t{100} << 30), 0) << "a sparse file of 100 GB";
    Process game(gameCommand("offscreen"));
    ASSERT_TRUE(eventually([&] { return files::exists(profile + "progress.db"); })) << game.output();
    game.send(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_TRUE(files::exists(place + ".damaged-1"));
    EXPECT_THAT(files::read(place, 1 << 10), testing::Optional(HasSubstr("<plist")));
}

TEST_F(ProgramTest, ThePlayerIsToldOfADamagedSave) {
    ASSERT_EQ(playtest("set Kept 7", {"--profile", profile}), 0);
    files::write(profile + "progress.db", "ruin");
    EXPECT_EQ(playtest("launch\n expect get Kept = 7\n messages", {"--profile", profile}), 0);
    EXPECT_THAT(output, HasSubstr("\nYour saved game was damaged. The last good copy"));
}

TEST_F(ProgramTest, AProfileThatIsALoopOfLinksIsToldAsOne) {
    std::filesystem::create_symlink("loop", folder / "loop");
    std::filesystem::create_symlink("round", folder / "here");
    std::filesystem::create_symlink("here", folder / "round");
    for (const char* path : {"loop", "here/profile"}) {
        EXPECT_EQ(playtest("launch", {"--profile", folder / path}), 1);
        EXPECT_THAT(output, HasSubstr("is a loop of links that leads to no folder")) << path;
    }
}

// The system takes a path of PATH_MAX bytes with the zero at its end, and the game reaches what a folder holds through
// the folder's path with a slash: the longest folder that works is one byte shorter, for the profile and for the folder
// of the services file alike. One byte more is refused as such, before anything is made.
TEST_F(ProgramTest, AFolderWhosePathIsTooLongForTheSystemIsRefusedAsSuchAndNothingIsMade) {
    constexpr std::size_t kLongestFolder = PATH_MAX - 2;
    const std::string top = folder / "deep";
    const std::string keeps = "launch\n host sign-in Ann\n set Kept 7\n restart\n expect get Kept = 7\n";
    const std::string signsIn = keeps + "expect get HostSignedIn = 1\n";
    for (const bool services : {false, true}) {
        const auto optionsFor = [&](const std::string& deep) {
            return services ? std::vector<std::string>{"--services", deep + "/services.db"}
                            : std::vector<std::string>{"--profile", deep};
        };
        const std::string longest = deepFolder(top, kLongestFolder);
        ASSERT_EQ(longest.size(), kLongestFolder);
        EXPECT_EQ(playtest(signsIn, optionsFor(longest)), 0) << output;
        ASSERT_TRUE(files::remove(top));

        const std::string tooLong = deepFolder(top, kLongestFolder + 1);
        EXPECT_EQ(playtest(keeps, optionsFor(tooLong)), 1);
        EXPECT_THAT(output, HasSubstr("The path of the folder " + tooLong + " is too long for this system"))
            << (services ? "services" : "profile");
        EXPECT_FALSE(std::filesystem::exists(top)) << "nothing is made";
    }
}

// The window's file lies beside the progress, in a folder whose path with the file's name is longer than the system
// takes: it is read through the folder, as the game writes it.
TEST_F(ProgramTest, AWindowComesBackToItsPlaceInAProfileAtTheLongestPathThatWorks) {
    const std::string deep = deepFolder(folder / "deep", PATH_MAX - 2);
    ASSERT_TRUE(files::makeFolders(deep));
    const files::HeldFolder held(deep);
    const ScreenArea left{40, 30, 800, 450};
    ASSERT_TRUE(files::write(held.name() + "window.plist", encodeWindowPlace({left})));
    auto command = gameCommand("offscreen");
    command.insert(command.end(), {"--profile", deep});
    Process game(command);
    ASSERT_TRUE(eventually([&] { return files::exists(held.name() + "progress.db"); })) << game.output();
    game.send(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.output();
    const auto place = decodeWindowPlace(files::read(held.name() + "window.plist").value_or(""));
    ASSERT_TRUE(place);
    EXPECT_EQ(place->area, left);
}

TEST_F(ProgramTest, AWindowPlaceNestedDeeperThanAnyIsPassedOverAndReplaced) {
    files::write(profile + "window.plist", playtest::nestedDeep(encodeWindowPlace({{40, 30, 800, 450}}), 30'000));
    Process game(gameCommand("offscreen"));
    ASSERT_TRUE(eventually([&] { return files::exists(profile + "progress.db"); })) << game.output();
    game.send(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_TRUE(decodeWindowPlace(files::read(profile + "window.plist").value_or("")));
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

// A photo of endless scans, small enough to be fetched, took minutes of reading at every start, and the game waited
// for that reading to end before it saved and ended.
TEST_F(ProgramTest, APhotoOfEndlessScansIsTriedOnceAndHoldsUpNoEnd) {
    const std::string endless = "200 OK\r\n\r\n" + playtest::repeatedScans(1024, 129'510);
    const LoopbackSite site({{"/photo", endless}, {"/other", endless}}, folder / "requests");
    const std::vector<std::string> onTheGamesProfile = {"--profile", profile, "--services",
                                                        folder / "skillet-street/services.db"};
    const std::string plant = "launch\n host sign-in Ann\n plant Bob - - " + site.address() + "/photo\n live 5";
    ASSERT_EQ(playtest(plant, onTheGamesProfile), 0) << output;
    ASSERT_EQ(playtest("launch\n live 3", onTheGamesProfile), 0) << output;
    EXPECT_EQ(files::read(folder / "requests"), "/photo\n");

    ASSERT_EQ(playtest("launch\n plant Cy - - " + site.address() + "/other", onTheGamesProfile), 0) << output;
    Process game(gameCommand("offscreen"));
    ASSERT_TRUE(eventually([&] { return files::read(folder / "requests") == "/photo\n/other\n"; })) << game.output();
    game.send(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.output();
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

// Each game that a run started made a folder of its own, and a killed one never removed it.
TEST_F(ProgramTest, KilledGamesLeaveNoTemporaryFolderBehind) {
    const TempFolder temporary;
    Process kills({"TMPDIR=" + temporary.path(), builtProgram("playtest"), "kills", "3", "1"});
    EXPECT_EQ(kills.wait(), 0) << kills.output();
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
}

TEST_F(ProgramTest, AShotHasTheSizeOfTheScreen) {
    ASSERT_EQ(playtest("launch\n shot " + folder / "shot.png", {"--screen", "800x600"}), 0) << output;
    const auto shot = Image::load(folder / "shot.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->size(), (PixelSize{800, 600}));
}

// Whether a program of that name can be run from the PATH.
bool canRun(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((folder + "/" + name).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// What a desktop with framed windows needs: a virtual X server, a window manager and the tools that drive and measure.
constexpr const char* kDesktopTools = "Xvfb, openbox, xdotool, xprop and xwininfo";

bool canRunADesktop() {
    return canRun("Xvfb") && canRun("openbox") && canRun("xdotool") && canRun("xprop") && canRun("xwininfo");
}

// Asks again and again, pausing in between, until the condition holds or the seconds have run out.
bool within(double seconds, const std::function<bool()>& condition, double pause = 0.1) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::duration<double>(pause));
    }
    return true;
}

// The game in a real window on a screen of its own, played with xdotool's mouse. Points are design points of the
// 1136 x 640 screen, origin bottom left, as the headless driver prints them.
class RealWindow {
public:
    static constexpr PixelSize kScreen{1136, 640};
    static constexpr PixelSize kDesktop{1400, 800};

    // A desktop has a window manager, which gives the focus to the window that is clicked, and room for the
    // window's frame.
    enum class Screen { Bare, Desktop };

    explicit RealWindow(const TempFolder& home, Screen screen = Screen::Bare)
        : profile_(home / "skillet-street/profile/"),
          server_({"Xvfb", "-displayfd", "1", "-fbdir", frameBuffer_.path(), "-screen", "0",
                   screen == Screen::Bare ? "1136x640x24" : format("%dx%dx24", kDesktop.width, kDesktop.height),
                   "-nolisten", "tcp"}) {
        // The server writes the number of the display it found free on a line of its own, once it takes clients.
        for (std::string line; display_.empty() && server_.awaitOutput("\n");) {
            line = server_.output().substr(0, server_.output().size() - 1);
            line = line.substr(line.rfind('\n') + 1);
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) display_ = ":" + line;
        }
        if (display_.empty()) return;
        if (screen == Screen::Desktop) {
            windowManager_.emplace(std::vector<std::string>{"DISPLAY=" + display_, "openbox"});
            within(30, [this] { return run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find('#') != npos; });
        }
        // Mesa's software renderer draws on one core, which is plenty here and leaves the others to other tests.
        game_.emplace(std::vector<std::string>{"DISPLAY=" + display_, "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=x11",
                                               "SDL_AUDIODRIVER=dummy", "LP_NUM_THREADS=1",
                                               "XDG_DATA_HOME=" + home.path(), builtProgram("skillet-street")});
        within(60, [this] { return !(window_ = windowNamed("^Skillet Street$")).empty(); });
    }

    const std::string& display() const { return display_; }
    // The window's id; empty when it never opened.
    const std::string& window() const { return window_; }
    Process& game() { return *game_; }
    const std::string& server() const { return server_.output(); }

    // Runs a program on this display and returns what it printed.
    std::string run(std::vector<std::string> words) const {
        words.insert(words.begin(), "DISPLAY=" + display_);
        Process program(words);
        program.wait();
        return program.output();
    }

    std::string xdotool(std::vector<std::string> words) const {
        words.insert(words.begin(), "xdotool");
        return run(words);
    }

    // The id of the first window whose name matches, or empty. A search that meets a window as it is destroyed
    // prints an X error, in the same output, which is no id: given to xwininfo, it would wait for a click.
    std::string windowNamed(const std::string& pattern) const {
        std::istringstream lines(xdotool({"search", "--name", pattern}));
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.find_first_not_of("0123456789") == npos) return line;
        }
        return {};
    }

    // Where the inside of the window stands on the screen. (xdotool counts the frame twice in the place of a window
    // that has one.)
    ScreenArea place() const {
        std::istringstream lines(run({"xwininfo", "-id", window_}));
        ScreenArea place;
        for (std::string line; std::getline(lines, line);) {
            std::sscanf(line.c_str(), " Absolute upper-left X: %d", &place.x);
            std::sscanf(line.c_str(), " Absolute upper-left Y: %d", &place.y);
            std::sscanf(line.c_str(), " Width: %d", &place.width);
            std::sscanf(line.c_str(), " Height: %d", &place.height);
        }
        return place;
    }

    // The place as "X,Y WIDTHxHEIGHT", once it has stopped changing: the game may move its window again when the
    // window manager has told it how wide the frame is.
    std::string settledPlace() const {
        const auto said = [this] {
            const ScreenArea now = place();
            return format("%d,%d %dx%d", now.x, now.y, now.width, now.height);
        };
        // A machine that is busy may take a while over that, so the place must hold for two seconds.
        constexpr int kLooksAlike = 4;
        std::string before, now = said();
        int alike = 0;
        within(20, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            before = std::exchange(now, said());
            alike = now == before ? alike + 1 : 0;
            return alike >= kLooksAlike;
        });
        return now;
    }

    // What the screen shows now, from the server's file of it; empty when that is not in the form written by a
    // server of 24-bit colour on this kind of machine.
    Image screen() const {
        const std::string file = files::read(frameBuffer_ / "Xvfb_screen0").value_or("");
        const auto field = [&file](std::size_t index) {
            std::uint32_t value = 0;
            for (std::size_t at = index * 4; at < index * 4 + 4; ++at) value = value << 8 | std::uint8_t(file[at]);
            return value;
        };
        constexpr std::size_t kFields = 25, kColourBytes = 12;
        if (file.size() < kFields * 4) return {};
        const std::uint32_t width = field(4), height = field(5), leastFirst = field(7) == 0, bits = field(11);
        const std::uint32_t rowBytes = field(12), redMask = field(14);
        const std::size_t start = field(0) + std::size_t{field(19)} * kColourBytes;
        if (!leastFirst || bits != 32 || redMask != 0xff0000 || width > 8192 || height > 8192 ||
            file.size() < start + std::size_t{rowBytes} * height) {
            return {};
        }
        Image image(static_cast<int>(width), static_cast<int>(height));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const char* pixel = file.data() + start + std::size_t{rowBytes} * y + 4 * x;
                image.at(x, y) = {std::uint8_t(pixel[2]), std::uint8_t(pixel[1]), std::uint8_t(pixel[0]), 255};
            }
        }
        return image;
    }

    // How far the window shows something else than `picture` in that area of it (in its pixels, from its top left):
    // the mean difference of a colour channel, from 0 to 255.
    double differenceFrom(const Image& picture, ScreenArea area) const {
        const Image shown = screen();
        const ScreenArea window = place();
        if (shown.empty() || window.x + area.x + area.width > shown.width() ||
            window.y + area.y + area.height > shown.height()) {
            return 255;
        }
        long long sum = 0;
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                const Color a = shown.at(window.x + x, window.y + y), b = picture.at(x, y);
                sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            }
        }
        return sum / (3.0 * area.width * area.height);
    }

    struct Frame {
        int left = 0, right = 0, top = 0, bottom = 0;
    };

    // The widths of the frame that the window manager has put around the window.
    Frame frame() const {
        const std::string extents = run({"xprop", "-id", window_, "_NET_FRAME_EXTENTS"});
        Frame frame;
        std::sscanf(extents.c_str(), "_NET_FRAME_EXTENTS(CARDINAL) = %d, %d, %d, %d", &frame.left, &frame.right,
                    &frame.top, &frame.bottom);
        return frame;
    }

    // Opens a small window of another program in the bottom right corner, beside the game's, and returns its id.
    std::string openAnotherWindow() {
        other_.emplace(std::vector<std::string>{"DISPLAY=" + display_, "xmessage", "-geometry", "-0-0", "-buttons", "",
                                                "elsewhere"});
        std::string id;
        within(30, [&] { return !(id = windowNamed("^xmessage$")).empty(); });
        return id;
    }

    // Presses and lets go, and by default leaves the game half a second before anything else, so two clicks on one
    // place are never a double click. Clicks on places farther apart than a double click's reach may follow sooner.
    void click(Vec2 point, std::chrono::milliseconds rest = kRest) const {
        const auto x = std::to_string(static_cast<int>(point.x));
        const auto y = std::to_string(kScreen.height - static_cast<int>(point.y));
        xdotool({"mousemove", "--window", window_, x, y, "mousedown", "1", "sleep", "0.05", "mouseup", "1"});
        std::this_thread::sleep_for(rest);
    }

    // What the game has saved so far, read from a copy, since the game holds its profile; -1 while there is none.
    int stored(const std::string& key) const {
        const TempFolder copy;
        const auto saved = files::read(profile_ + "progress.db");
        if (!saved || !files::write(copy / "progress.db", *saved)) return -1;
        Store store;
        return store.open(copy.path()) == Store::OpenResult::Opened ? store.getInt(key, -1) : -1;
    }

    // Clicks these points in turn, round after round, until the key holds that value.
    bool clickUntil(const std::vector<Vec2>& points, const std::string& key, int value, double seconds,
                    std::chrono::milliseconds rest = kRest) const {
        std::size_t next = 0;
        return within(
            seconds,
            [&] {
                if (stored(key) >= value) return true;
                click(points[next++ % points.size()], rest);
                return false;
            },
            0);
    }

private:
    static constexpr auto npos = std::string::npos;
    static constexpr std::chrono::milliseconds kRest{450};

    std::string profile_;
    // Where the server keeps what its screen shows, as a picture file.
    const TempFolder frameBuffer_;
    Process server_;
    std::string display_;
    std::optional<Process> windowManager_;
    std::optional<Process> game_;
    std::optional<Process> other_;
    std::string window_;
};

// A new player with a mouse, in a real window: the title, the first kitchen with its tutorial, the map that leads on
// and the level start, into the next kitchen, each shift won.
TEST_F(ProgramTest, ARealWindowIsPlayedWithTheMouseFromTheTitleThroughTheFirstLevel) {
    if (!canRun("Xvfb") || !canRun("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool to drive a real window";
    RealWindow screen(folder);
    ASSERT_FALSE(screen.display().empty()) << screen.server();
    ASSERT_FALSE(screen.window().empty()) << screen.game().output();
    EXPECT_THAT(screen.xdotool({"getwindowgeometry", screen.window()}), HasSubstr("Geometry: 1136x640"));

    // The title's Start, until the kitchen greets the player.
    ASSERT_TRUE(screen.clickUntil({{731, 218}}, "TruckIntroHint1", 1, 120)) << screen.game().output();

    // Where the first kitchen's tutorial asks for taps: the top edge for "tap anywhere", and the four stations that
    // the hand points at in turn. Tapped round after round, they also cook and serve the rest of the shift.
    const std::vector<Vec2> kitchen{{568, 636}, {184, 55}, {141, 210}, {512, 188}, {896, 214}};
    ASSERT_TRUE(screen.clickUntil(kitchen, "TruckSubLevels_1_1", 1, 300)) << screen.game().output();

    // The complete screen's Next, the map's next level where the hand points, the level start's Play, and the
    // kitchen again.
    std::vector<Vec2> onwards{{462, 101}, {491, 320}, {672, 100}};
    onwards.insert(onwards.end(), kitchen.begin(), kitchen.end());
    ASSERT_TRUE(screen.clickUntil(onwards, "TruckSubLevels_1_2", 1, 300)) << screen.game().output();

    screen.game().send(SIGTERM);
    EXPECT_EQ(screen.game().wait(), 0) << screen.game().output();
    Store saved;
    ASSERT_EQ(saved.open(profile), Store::OpenResult::Opened);
    EXPECT_EQ(saved.getInt("HsetReachLevel_1"), 3);
    EXPECT_EQ(saved.getInt("TruckSubLevels_1_1"), 1);
    EXPECT_EQ(saved.getInt("TruckSubLevels_1_2"), 1);
}

// A player who has come to the last restaurant, in a real window: the title leads to its map, where the wheel that a
// new day offers is closed and the level start that the map opens by itself is played, and the shift is won with the
// mouse alone. Each screen is waited for by its picture, as the game draws it without a window, since a click meant
// for one lands on something else in the one before: the wheel's cross is where the map's settings are.
TEST_F(ProgramTest, ARealWindowPlaysAShiftOfTheLastRestaurantWithTheMouse) {
    if (!canRun("Xvfb") || !canRun("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool to drive a real window";
    ASSERT_EQ(playtest("launch\n reach 46 1\n wait 1", {"--profile", profile}), 0) << output;
    const std::string copy = folder / "copy";
    std::filesystem::copy(profile, copy, std::filesystem::copy_options::recursive);
    const Vec2 start{731, 218}, cross{1080, 583}, play{672, 100};
    ASSERT_EQ(playtest(format("launch\n wait 3\n tap %d %d\n wait 8\n shot %s\n tap %d %d\n wait 4\n shot %s",
                              int(start.x), int(start.y), (folder / "wheel.png").c_str(), int(cross.x), int(cross.y),
                              (folder / "start.png").c_str()),
                       {"--profile", copy}),
              0)
        << output;
    const auto wheel = Image::load(folder / "wheel.png"), levelStart = Image::load(folder / "start.png");
    ASSERT_TRUE(wheel && levelStart);

    RealWindow screen(folder);
    ASSERT_FALSE(screen.display().empty()) << screen.server();
    ASSERT_FALSE(screen.window().empty()) << screen.game().output();
    // The wheel's banner and the level start's targets, and how far a frame may lie from them.
    constexpr ScreenArea kBanner{420, 15, 300, 70}, kTargets{370, 270, 390, 70};
    constexpr double kSameScreen = 10;
    const auto shows = [&screen](const Image& picture, ScreenArea area) {
        return screen.differenceFrom(picture, area) < kSameScreen;
    };
    const auto clickUntilShown = [&](Vec2 point, const Image& picture, ScreenArea area) {
        return within(
            120,
            [&] {
                if (shows(picture, area)) return true;
                screen.click(point);
                std::this_thread::sleep_for(std::chrono::seconds(2));
                return false;
            },
            0);
    };
    ASSERT_TRUE(clickUntilShown(start, *wheel, kBanner)) << screen.game().output();
    ASSERT_TRUE(clickUntilShown(cross, *levelStart, kTargets)) << screen.game().output();
    ASSERT_TRUE(within(
        60,
        [&] {
            if (!shows(*levelStart, kTargets)) return true;
            screen.click(play);
            return false;
        },
        1))
        << screen.game().output();

    // Where the kitchen's tutorial points: the top edge, then its stations and plates, each step's station found
    // in a round that leads the tutorial on. Tapped round after round, they also cook and serve the rest of the shift,
    // so long as the rounds keep up with the customers: a tenth of a second apart, which keeps up on a busy machine
    // too, where a round at half a second a click falls behind them and loses one after another. Two points in a row
    // stand farther apart than a double tap's reach.
    const Vec2 griller{135, 205}, bowl{863, 328}, storage{346, 153}, carrier{326, 249}, tail{478, 195};
    const std::vector<Vec2> kitchen{{568, 636}, griller, bowl,       storage,   bowl, storage,    {123, 77}, carrier,
                                    griller,    carrier, {189, 336}, {302, 68}, tail, {615, 195}, {459, 55}, tail};
    ASSERT_TRUE(screen.clickUntil(kitchen, "TruckSubLevels_46_1", 1, 480, std::chrono::milliseconds(100)))
        << screen.game().output();

    screen.game().send(SIGTERM);
    EXPECT_EQ(screen.game().wait(), 0) << screen.game().output();
    Store saved;
    ASSERT_EQ(saved.open(profile), Store::OpenResult::Opened);
    EXPECT_EQ(saved.getInt("TruckSubLevels_46_1"), 1);
}

// The window comes back where the player left it, frame and all, at the size they gave it. The window manager puts
// a window's frame where it is asked to open, so a window that came back by its inside would creep down each time.
TEST_F(ProgramTest, ARealWindowIsWhereItWasLeftAtTheNextStart) {
    if (!canRunADesktop()) GTEST_SKIP() << "needs " << kDesktopTools << " for a window with a frame";
    std::string left;
    {
        RealWindow screen(folder, RealWindow::Screen::Desktop);
        ASSERT_FALSE(screen.window().empty()) << screen.game().output();
        // The game places its window as it starts; a change made before that has settled may be undone by it.
        screen.settledPlace();
        screen.xdotool({"windowsize", "--sync", screen.window(), "800", "450", "windowmove", "--sync", screen.window(),
                        "200", "120"});
        left = screen.settledPlace();
        ASSERT_THAT(left, testing::EndsWith(" 800x450"));
        // The game reads the change with its next events.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        screen.game().send(SIGTERM);
        ASSERT_EQ(screen.game().wait(), 0) << screen.game().output();
    }
    for (int start = 0; start < 2; ++start) {
        RealWindow screen(folder, RealWindow::Screen::Desktop);
        ASSERT_FALSE(screen.window().empty()) << screen.game().output();
        EXPECT_EQ(screen.settledPlace(), left) << "at start " << start + 2;
        screen.game().send(SIGTERM);
        ASSERT_EQ(screen.game().wait(), 0) << screen.game().output();
    }
}

// A remembered place that fills the screen, or stands in its bottom right corner, by its inside, comes back with all
// of its frame on the screen too.
TEST_F(ProgramTest, ARealWindowFitsOntoTheScreenWithItsFrame) {
    if (!canRunADesktop()) GTEST_SKIP() << "needs " << kDesktopTools << " for a window with a frame";
    constexpr PixelSize kWhole = RealWindow::kDesktop, kSmall{800, 450};
    for (const bool fills : {true, false}) {
        const PixelSize size = fills ? kWhole : kSmall;
        const ScreenArea remembered{kWhole.width - size.width, kWhole.height - size.height, size.width, size.height};
        ASSERT_TRUE(files::write(profile + "window.plist", encodeWindowPlace({remembered})));
        RealWindow screen(folder, RealWindow::Screen::Desktop);
        ASSERT_FALSE(screen.window().empty()) << screen.game().output();
        const std::string place = screen.settledPlace();
        const auto [left, right, top, bottom] = screen.frame();
        ASSERT_GT(top, 0) << "the window has no frame";
        const PixelSize inside{std::min(size.width, kWhole.width - left - right),
                               std::min(size.height, kWhole.height - top - bottom)};
        EXPECT_EQ(place, format("%d,%d %dx%d", kWhole.width - right - inside.width,
                                kWhole.height - bottom - inside.height, inside.width, inside.height))
            << (fills ? "filling the screen" : "in the corner");
        screen.game().send(SIGTERM);
        ASSERT_EQ(screen.game().wait(), 0) << screen.game().output();
    }
}

// A shift pauses when another window takes the focus, and its pause screen is what shows while the player is away,
// also when the shift was still opening then. Back at the window, the pause screen's music switch is where a click
// lands; a click there in the running shift would change nothing that is saved.
TEST_F(ProgramTest, ARealWindowThatLosesTheFocusInAShiftShowsThePauseScreen) {
    if (!canRunADesktop() || !canRun("xmessage")) {
        GTEST_SKIP() << "needs " << kDesktopTools << " and xmessage for a desktop with two windows";
    }
    // A player who stands at the second level, where the pause screen can open, and that pause screen as the game
    // draws it without a window.
    ASSERT_EQ(playtest("launch\n reach 1 2", {"--profile", profile}), 0) << output;
    ASSERT_EQ(playtest("launch\n reach 1 2\n kitchen 1 2 1\n back\n wait 2\n shot " + folder / "paused.png"), 0)
        << output;
    const auto paused = Image::load(folder / "paused.png");
    ASSERT_TRUE(paused);
    RealWindow screen(folder, RealWindow::Screen::Desktop);
    ASSERT_FALSE(screen.window().empty()) << screen.game().output();
    const std::string other = screen.openAnotherWindow();
    ASSERT_FALSE(other.empty());
    ASSERT_EQ(screen.stored("Setting_music"), 1);

    // The middle of the pause screen's panel, clear of the kitchen that shows through around it, and how far from
    // the picture above a frame of the window may lie (the kitchen under the panel's edge moves on).
    constexpr ScreenArea kPanel{360, 140, 420, 440};
    constexpr double kSameScreen = 10;
    // Round after round: the title's Start and the level start's Play, which lead into the shift, then away, while
    // the kitchen may still be loading. A round that finds the pause screen already showing, from a round that left
    // and came back, does not count; the next one's Play is where its Continue is. A busy machine draws slowly.
    const Vec2 start{731, 218}, play{672, 100}, musicSwitch{667, 399};
    const auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1500)); };
    double difference = 255;
    EXPECT_TRUE(within(
        240,
        [&] {
            screen.click(start);
            screen.click(play);
            settle();
            if (screen.differenceFrom(*paused, kPanel) < kSameScreen) return false;
            screen.xdotool({"mousemove", "--window", other, "20", "10", "click", "1"});
            return within(20, [&] {
                difference = screen.differenceFrom(*paused, kPanel);
                return difference < kSameScreen;
            });
        },
        0))
        << "the window differs from the pause screen by " << difference << "\n"
        << screen.game().output();
    EXPECT_TRUE(within(
        10,
        [&] {
            screen.click(musicSwitch);
            return screen.stored("Setting_music") == 0;
        },
        0))
        << screen.game().output();

    screen.game().send(SIGTERM);
    EXPECT_EQ(screen.game().wait(), 0) << screen.game().output();
}

}  // namespace
