// Steps that steer the host, and tours of the online screens.
#include "engine/scene/director.h"
#include "host/desktop_host.h"
#include "online/bridge.h"
#include "online/demo_class.h"
#include "online/popups/data_deletion.h"
#include "online/popups/download_popups.h"
#include "online/popups/more_game.h"
#include "online/popups/support_screen.h"
#include "online/popups/sync_progress.h"
#include "online/teams/mail_box.h"
#include "online/teams/profile_popup.h"
#include "online/teams/team_hub.h"
#include "playtest/driver.h"
#include "playtest/registry.h"

using namespace engine;

namespace playtest {
namespace {

void signInAs(const Words& words) {
    desktopHost().presetAccount(words[0]);
    demoClass::signIn();
    wait(kSettleSeconds);
}

Verbs verbsOf(std::initializer_list<Verb> list) {
    Verbs verbs;
    for (const Verb& verb : list) verbs[verb.name] = verb;
    return verbs;
}

const Verbs kHostVerbs = verbsOf({
    {"offline", "", "", [](const Words&) { desktopHost().setOnline(false); }},
    {"online", "", "", [](const Words&) { desktopHost().setOnline(true); }},
    {"fail-next", "", "", [](const Words&) { desktopHost().failNextWrite(); }},
    {"account", "NAME", "", [](const Words& words) { desktopHost().presetAccount(words[0]); }},
    {"sign-in", "NAME", "", signInAs},
});

template <class T>
void open(const Words&) {
    director().mainLayer()->addChild(make<T>(), 999);
}

const Verbs kScreens = verbsOf({
    {"sign-in", "", "", [](const Words&) { demoClass::signIn(); }},
    {"video", "PLACEMENT", "", [](const Words& words) { demoClass::showVideoAd(words[0]); }},
    {"sync", "", "", [](const Words&) { SyncProgress::addTo(director().mainLayer()); }},
    {"download", "R", "", [](const Words& words) { offerDownload(director().mainLayer(), words.integer(0)); }},
    {"delete", "", "", open<DeleteCnfrm>},
    {"support", "", "", open<SupportScreen>},
    {"games", "", "", open<moreGame>},
    {"teams", "", "", open<FB_TeamPopup>},
    {"profile", "", "", open<FB_Avtar>},
    {"mail", "", "", open<FB_MailBox>},
});

void openScreen(const Words& words) {
    if (!director().mainLayer()) throw BadUsage("the game is not running: launch it first");
    dispatch(kScreens, words);
    wait(1);
}

const Steps kSteps{
    {"host", "WHAT [NAME]", "offline, online, fail-next (write), account NAME (for the next sign-in) or sign-in NAME",
     [](const Words& words) { dispatch(kHostVerbs, words); }},
    {"online", "SCREEN [WORD]",
     "opens sign-in, video PLACEMENT, sync, download R, delete, support, games, teams, profile or mail", openScreen},
};

const Tours kTours{{
    {"account", R"(launch
        online sign-in
        back
        back
        online video Tour
        wait 3
        online support
        wait 1
        back
        online delete
        back
        online games
        online download 3
        press Download This Truck
        press Yes)"},
    {"teams", R"(launch
        reach 2 5
        set HGameDiamond 5
        host sign-in Tour
        wait 4
        online profile
        back
        online mail
        back
        online teams
        tapimage FB_T_BenefitExlamation.png
        back
        press Change
        back
        tap 787 515
        type Tourists
        press Create
        press About
        back
        press Top Team
        press Top Player
        press Chat
        press Ask For Heart)"},
}};

}  // namespace
}  // namespace playtest
