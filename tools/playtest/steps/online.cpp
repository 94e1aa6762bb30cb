// Steps that steer the host, and tours of the online screens.
#include <filesystem>

#include "engine/io/files.h"
#include "engine/io/temp_folder.h"
#include "host/desktop_host.h"
#include "online/bridge.h"
#include "online/demo_class.h"
#include "playtest/driver.h"
#include "playtest/registry.h"
#include "state/packs.h"

namespace playtest {
namespace {

// The account is set first because the sign-in picks it up, and the wait lets the answer arrive
// before the next step looks at the screen.
void signInAs(const Words& words) {
    desktopHost().presetAccount(words[0]);
    demoClass::signIn();
    wait(kSettleSeconds);
}

// The archive stands in for the restaurant's own for the rest of the session, and is installed as a download would be.
void installPack(const Words& words) {
    // Made at the first call and kept until the program ends, so the packs of several calls lie
    // side by side.
    static const engine::TempFolder beside;
    // The copy gets the name the game asks for, whatever the given file is called.
    const std::string archive = getDownloadFileName(words.integer(0));
    const auto bytes = engine::files::read(std::filesystem::absolute(words[1]).string());
    // Checked before anything is written, so a wrong path leaves the search paths as they were.
    if (!bytes) throw BadUsage("cannot read " + words[1]);
    engine::files::write(beside / "packs/" + archive, *bytes);
    auto searched = engine::files::searchPaths();
    // Goes in front, so that this archive is found before one of the same name further along. The
    // download comes after it, or it would still find the other.
    searched.insert(searched.begin(), beside.path());
    engine::files::setSearchPaths(searched);
    desktopHost().download({archive});
}

// Keys the verbs by name for dispatch; of two with the same name the later one stays.
Verbs verbsOf(std::initializer_list<Verb> list) {
    Verbs verbs;
    for (const Verb& verb : list) verbs[verb.name] = verb;
    return verbs;
}

// The help texts are empty because the "host" step below describes these verbs together.
const Verbs kHostVerbs = verbsOf({
    {"offline", "", "", [](const Words&) { desktopHost().setOnline(false); }},
    {"online", "", "", [](const Words&) { desktopHost().setOnline(true); }},
    {"fail-next", "", "", [](const Words&) { desktopHost().failNextWrite(); }},
    {"account", "NAME", "", [](const Words& words) { desktopHost().presetAccount(words[0]); }},
    {"sign-in", "NAME", "", signInAs},
    {"pack", "R FILE", "", installPack},
});

// The verb's name is gone from the words by the time its function runs: in "sign-in Ann", words[0]
// is "Ann".
const Steps kSteps{
    {"host", "WHAT [WORDS...]",
     "offline, online, fail-next (write), account NAME (for the next sign-in), sign-in NAME, or pack R FILE (installs "
     "the archive as restaurant R's pack)",
     [](const Words& words) { dispatch(kHostVerbs, words); }},
};

const Tours kTours{{
    {"account", R"(launch
        wait 1.5
        press Save Progress
        type Tour
        key enter
        wait 4
        tapimage UITP_Setting.png
        wait 1
        press Support
        press Delete My Data
        wait 0.5
        back
        wait 0.5
        tapimage KQ_STP_SupportIconSetting.png
        wait 1)"},
    {"downloads", R"(launch
        reach 3 1
        set N2KQ2Truck3.zip false
        map 3
        wait 2
        back
        wait 1
        tapimage DW_DownloadBTN1.png
        press Download This Truck
        press Yes)"},
    {"teams", R"(launch
        reach 2 5
        host sign-in Tour
        wait 4
        map 2
        wait 2
        back
        tapimage FB_UI_AvtarBTN.png
        back
        wait 0.5
        tapimage FB_UI_MailBTN.png
        wait 2
        back
        wait 0.5
        tapimage FB_UI_TeamBTN.png
        tapimage FB_T_BenefitExlamation.png
        back
        press Change
        back
        tap 787 515
        type Tourists
        press Create
        wait 1
        press About
        back
        press Top Team
        press Top Player
        press Chat
        press Ask For Heart)"},
}};

}  // namespace
}  // namespace playtest
