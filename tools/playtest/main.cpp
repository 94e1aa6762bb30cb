/*
 * Turns the command line into shared options and one command, and the way that command ends into
 * an exit status. The options are filled in while parsing, and a Session takes them from options()
 * by default, so parsing has to be over before dispatch runs anything. The command's words travel
 * on as Words to the verb that the first of them names.
 */
#include <CLI/CLI.hpp>

#include "engine/core/format.h"
#include "playtest/processes.h"
#include "playtest/registry.h"
#include "playtest/session.h"

using namespace playtest;

namespace {

std::string describe(const char* heading, const Verbs& verbs) {
    std::string text = heading;
    // The map keeps the list in order of name. "monkey MINUTES" is 14 characters and is padded to
    // 34, so the summaries line up.
    for (const auto& [name, verb] : verbs)
        text += engine::format("\n  %-34s %s", name + " " + verb.usage, verb.summary);
    return text;
}

void setScreen(const std::pair<int, int>& pixels) {
    options().screen = {pixels.first, pixels.second};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> command;
    CLI::App arguments("Plays Skillet Street without a window or sound, as fast as it can go.", "playtest");
    arguments.add_option("--profile", options().profile, "Where progress is saved; temporary by default")
        ->type_name("DIR");
    arguments.add_option("--services", options().services, "The services file; temporary by default")
        ->type_name("FILE");
    arguments.add_option("--seed", options().seed, "Seeds all randomness")->type_name("N")->capture_default_str();
    arguments.add_option_function<std::pair<int, int>>("--screen", setScreen, "In pixels; 1136x640 by default")
        ->delimiter('x')
        ->type_name("WxH");
    arguments.add_option("--clock", options().clock, "Where the clock starts, in seconds since 1970")->type_name("N");
    arguments.add_flag("--strict-assets", options().strictAssets,
                       "A script or a campaign fails if it asked for a missing asset");
    arguments.add_flag("--plain", options().plain, "The automatic player buys no upgrades");
    arguments.add_flag("--verbose", options().verbose, "The automatic player tells what it did and how each try went");
    arguments.add_option("COMMAND", command, "One of the commands below, with its words")->required()->type_name("");
    arguments.footer(describe("Commands:", Commands::all()) + describe("\n\nSteps of a script:", Steps::all()));
    try {
        arguments.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a ParseError too, with status 0; other errors become the
        // one status for bad usage.
        return arguments.exit(error) == 0 ? EXIT_SUCCESS : kExitBadUsage;
    }
    // There is a first word to look up, because COMMAND is required.
    return exitStatusOf([&] { dispatch(Commands::all(), Words(command)); });
}
