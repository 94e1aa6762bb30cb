// A real window on a virtual X server, driven by real mouse and key events.
#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>

#include "engine/core/format.h"
#include "engine/io/store.h"
#include "engine/io/temp_folder.h"
#include "engine/platform/application.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/system.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "support/process.h"

namespace engine {
namespace {

// Says all that reaches it. A touch is counted in the store; the back key brings up a message box.
class Probe : public Layer, TextFocus {
    void init() override {
        const auto report = [](const char* what) {
            return
                [what](const Touch& touch) { say(format("%s %.0f %.0f", what, touch.location.x, touch.location.y)); };
        };
        listen({.began =
                    [=](const Touch& touch) {
                        store().setInt("Touches", store().getInt("Touches") + 1);
                        report("began")(touch);
                        return true;
                    },
                .moved = report("moved"),
                .ended = report("ended"),
                .wheel =
                    [this](Vec2 at, Vec2 notches) {
                        say(format("wheel %.0f %.0f by %.0f", at.x, at.y, notches.y));
                        input().setFocus(this);
                        return true;
                    }});
        onBackKey([] {
            showMessageBox("Text", "Title");
            director().post([] { say("back"); });
            return true;
        });
        scheduleUpdate();
    }

    void update(float) override {
        const auto state = format("frame %.0f, typing %d", director().frameSize().width, input().wantsText());
        if (std::exchange(said_, state) != state) say(state);
    }

    void insertText(std::string_view text) override { say(format("typed %s", text)); }
    void pressKey(EditKey key) override { say(key == EditKey::Backspace ? "backspace" : "other key"); }
    void loseFocus() override {}

    std::string said_;
};

class ProbeApplication : public Application {
    void finishLaunching() override { director().replaceScene<Probe>(); }
    void enterBackground() override { say("background"); }
    void enterForeground() override { say("foreground"); }
};

int runProbe(const std::string& profile) {
    std::string error;
    const auto window = Window::open({.title = "Probe", .size = {1136, 640}}, error);
    say(error);
    if (!window || store().open(profile) != Store::OpenResult::Opened) return 1;
    ProbeApplication application;
    MainLoop(*window).run(application);
    return shutDown() ? 0 : 1;
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        server.emplace(
            std::vector<std::string>{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1280x720x24 2>/dev/null"});
        ASSERT_TRUE(server->awaitOutput("\n")) << "Xvfb did not start";
        setenv("DISPLAY", format(":%d", std::stoi(server->output())).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "none-such", 1);
        game.emplace([this] { return runProbe(profile.path()); });
        ASSERT_TRUE(game->awaitOutput("frame 1136")) << game->output();
    }

    // Runs xdotool, with %1 for the window, and waits until the game has said each of `expected`.
    void act(const std::string& actions, std::initializer_list<const char*> expected) {
        Process tool({"sh", "-c", "xdotool search --name Probe " + actions});
        ASSERT_EQ(tool.wait(), 0) << tool.output();
        for (const char* line : expected)
            ASSERT_TRUE(game->awaitOutput(line)) << line << " is not in\n" << game->output();
    }

    // Without a window, xdotool sends events as a device would.
    void use(const std::string& devices, std::initializer_list<const char*> expected) {
        act("> /dev/null && xdotool " + devices, expected);
    }

    const TempFolder profile;
    std::optional<Process> server;
    std::optional<Process> game;
};

// The window is centred, so its top left corner is at 72, 40.
TEST_F(WindowTest, MouseAndKeysReachTheScene) {
    use("mousemove 172 80 click 3 mousedown 1 mousemove 372 580 mouseup 1",
        {"began 100 600", "moved 300 100", "ended 300 100"});
    use("click 5", {"wheel 300 100 by -1", "typing 1"});
    act("windowfocus --sync %1", {});
    // Escape ends the typing and goes back at once.
    use("key A BackSpace Escape", {"typed A", "backspace", "back", "typing 0"});

    // The message box keeps clicks from the scene until its button is pressed.
    use("mousemove 100 100 click 1 mousemove 640 456 click 1 mousemove 82 670 click 1", {"began 10 10"});

    game->send(SIGTERM);
    EXPECT_EQ(game->wait(), 0);
    Store saved;
    saved.open(profile.path());
    EXPECT_EQ(saved.getInt("Touches"), 2) << game->output();
}

TEST_F(WindowTest, FollowsResizingAndHiding) {
    // Half the size, with bars of 100 pixels above and below.
    act("windowmove %1 0 0 windowsize %1 568 520", {"frame 568"});
    use("mousemove 50 20 click 1 mousemove 50 400 click 1", {"began 100 40"});
    EXPECT_EQ(game->output().find("began"), game->output().rfind("began")) << "a click on a bar came through";

    act("windowunmap %1", {"background"});
    act("windowmap %1", {"foreground"});
}

}  // namespace
}  // namespace engine
