// Steps for the tournament, and tours of the event list and of the delivery, signature dish and tournament screens.
#include "engine/core/format.h"
#include "events/tournament/tournament.h"
#include "online/account.h"
#include "online/data_save.h"
#include "online/records.h"
#include "playtest/driver.h"
#include "playtest/registry.h"

namespace playtest {
namespace {

// The points go to whichever tournament WhichTournamentStarted holds at the moment of the call, so
// a script has to have one started before this step.
void earnPoints(const Words& words) {
    INCTRMScore(WhichTournamentStarted, words.integer(0));
    wait(kSettleSeconds);
}

void placeInLeague(const Words& words) {
    const int league = words.integer(0);
    // Checked before anything is written, so a league outside the range never reaches the record.
    if (league < 1 || league > kLeagueCount) throw BadUsage(engine::format("a league is 1 to %d", kLeagueCount));
    // Field names and values are two parallel lists, matched by position, and values travel as
    // text.
    DataSave::LBUpdateUser(UserID, {player_field::kLeagueReach}, {std::to_string(league)});
    wait(kSettleSeconds);
}

void printField(const Words& words) {
    // The player may not be found. An empty line is then printed instead of a failure thrown, so
    // that an "until record" step can go on polling until the record turns up.
    const LBUserDetail* own = findPlayer(UserID);
    print(own ? fieldText(*own, words[0]) : "");
}

const Steps kSteps{
    {"points", "N", "banks tournament points as a won shift does", earnPoints},
    {"league", "N", "places the signed-in player in that league, as a settled month does", placeInLeague},
    {"record", "FIELD", "prints a field of the signed-in player's online record", printField},
};

// In these scripts the first saved values are set before the map opens, and the tournament tour
// also signs in before that, so that the map is built on them.
const Tours kTours{{
    {"events/delivery", R"(launch
        reach 4 1
        set DeliveryBox4Score 200
        map 4
        wait 2
        tapimage AllEventListScroll_IconChefDB.png
        press Collect
        wait 8)"},
    {"events/signature dish", R"(launch
        reach 4 1
        set UIScreenHint1016 0
        map 4
        follow 5
        wait 2
        back
        set SDEIngredientValue4 300
        wait 1
        tap 471 164
        wait 6)"},
    {"events/tournament", R"(launch
        reach 5 1
        host sign-in Tour
        wait 5
        map 1
        wait 2
        tapimage AllEventListScroll_IconChefTRM.png
        tapimage TRMStartPopup_Info.png
        wait 1
        press Ok
        wait 1
        press Start
        wait 1
        tapimage AllEventListScroll_IconChefTRM.png
        tapimage TRMLB_PanelGiftbox0.png
        tapimage TRMLeagueListInfoBTN.png
        wait 1
        press Ok
        skip 1728000
        wait 1
        back
        wait 2)"},
}};

}  // namespace
}  // namespace playtest
