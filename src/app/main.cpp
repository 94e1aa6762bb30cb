#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/game.h"
#include "engine/io/files.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"

using namespace engine;

namespace {

constexpr const char* kProgram = "skillet-street";
// The id that the desktop entry, its icons and the software centre's page share.
constexpr const char* kApplicationId = "org.skilletstreet.SkilletStreet";
constexpr float kRefusalSeconds = 4;

// Empty when there is no home folder to hold it.
std::string dataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return std::string(data) + "/" + kProgram;
    const auto home = homeFolder();
    return home ? *home + "/.local/share/" + kProgram : "";
}

int fail(const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", kProgram, reason.c_str());
    return EXIT_FAILURE;
}

// The window opens before the profile, which it may have to refuse, so its place is kept in a file of its own. It is
// read through the folder held, as the game writes it, whatever the length of the folder's path.
std::optional<WindowPlace> rememberedPlace(const std::string& profile) {
    std::error_code ignored;
    const files::HeldFolder folder(std::filesystem::absolute(profile, ignored));
    if (!folder.held()) return std::nullopt;
    return readWindowPlace(folder.name() + "window.plist");
}

int play(const std::string& profile, const std::string& services) {
    std::string error;
    const auto window = Window::open({.title = kGameTitle,
                                      .applicationId = kApplicationId,
                                      .iconFile = "icon.png",
                                      .size = {1136, 640},
                                      .place = rememberedPlace(profile)},
                                     error);
    if (!window) return fail(error);
    MainLoop loop(*window);

    if (const auto refusal = openProfile(profile, services)) {
        // Someone who started the game from a menu never sees standard error.
        const int status = fail(*refusal);
        showMessageBox(*refusal, kGameTitle);
        loop.showMessages(kRefusalSeconds);
        return status;
    }
    Game game(services);
    loop.run(game.application());
    files::write(files::writablePath() + "window.plist", encodeWindowPlace(window->place()));
    return game.end() ? EXIT_SUCCESS : fail("the latest progress could not be saved in " + files::shownWritablePath());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string data = dataFolder();
    std::string profile = data.empty() ? "" : data + "/profile";
    std::string services = data.empty() ? "" : data + "/services.db";

    CLI::App arguments("Skillet Street, a time-management cooking game.", kProgram);
    arguments.set_version_flag("--version", std::string(kGameTitle) + " " + SKILLET_VERSION);
    arguments.add_option("--profile", profile, "Where progress is saved")->type_name("DIR")->capture_default_str();
    arguments.add_option("--services", services, "The file that holds accounts, cloud saves and teams")
        ->type_name("FILE")
        ->capture_default_str();
    arguments.footer("Click or touch to play. Escape goes back, F11 switches to fullscreen.");
    try {
        arguments.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return arguments.exit(error) == 0 ? EXIT_SUCCESS : 2;
    }
    if (profile.empty() || services.empty())
        return fail("no home folder holds the progress: give --profile and --services");
    return play(profile, services);
}
