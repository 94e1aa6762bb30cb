/*
 * Fills the hub's list pages from the delivered team and player records: the player's own team,
 * the top teams and players, and the teams the player may join. Each refresh() rebuilds its rows
 * from the records as they then stand. The ranked pages pass a filter and a score to ranking() and
 * number the rows in the order it returns. The two top lists share the country tabs of
 * RankingView, where choosing a tab calls the page's own refresh(). Rows and buttons open further
 * popups, and removing a member is sent as a server edit.
 */
#include "online/teams/list_views.h"

#include "online/account.h"
#include "online/avatars.h"
#include "online/data_save.h"
#include "online/demo_class.h"
#include "online/popups/waiting.h"
#include "online/teams/find_team.h"
#include "online/teams/team_info.h"
#include "state/progress.h"

using namespace engine;

namespace {

// Each entry is both a tab's caption and the text that isInCountry() compares with a record's
// country, so rewording one also changes what it matches.
constexpr const char* kCountries[] = {phrase("Global"), phrase("India")};
// The chosen country's tab is lettered in olive, the other in plum.
constexpr Color kCountryInk{78, 17, 37};
constexpr Color kChosenCountryInk = kOliveInk;
constexpr const char* kNoTeamsText = phrase("No teams are available create your own...");
constexpr float kNoTeamsSize = 25;
// The top players' window is cut 2 points short by the top of their panel's outline.
constexpr Rect kPlayersWindow{{-295, -262}, {585, 525}};

// The best of the records that pass, highest score first.
std::vector<const host::Record*> ranking(const host::Records& records, auto passes, auto score) {
    // Points into `records` rather than copying, so the result must be used before that collection
    // changes; the pages here use it up within one refresh().
    std::vector<const host::Record*> ranked;
    for (const auto& [id, record] : records) {
        if (passes(record)) ranked.push_back(&record);
    }
    rankBy(ranked, [&](const host::Record* record) { return score(*record); });
    // Cut only after sorting, so that the lowest scores are the ones that go.
    if (std::ssize(ranked) > kLongestRanking) ranked.resize(kLongestRanking);
    return ranked;
}

std::function<void()> openingInfo(TeamDialog& hub, const TeamDetail& team) {
    // Holds its own copy of the team, so a later tap does not depend on the record still being
    // there. The hub is held by reference and must outlive the row.
    return [&hub, team] {
        if (team.contains(UserID)) return showTeamMSG(&hub, phrase("This is your team."));
        openTeamDialog<FB_OTInfo>(&hub, team);
    };
}

Node* addSearchButton(Node* view, TeamDialog& hub, Vec2 position, const ButtonLook& look) {
    return hub.onTap(addButton(view, phrase("Search"), position, look), [&hub] { openTeamDialog<FB_FindTeam>(&hub); });
}

}  // namespace

MyTeamView::MyTeamView(TeamDialog& hub)
    : TeamView(hub), list_(add<TeamList>(kListCenter, kListSize, kListWindow)), memberCount_(add()) {
    hub.onTap(addButton(this, phrase("About"), kMainButton, kDarkEdgedButtonLook), [this] {
        // Looked up at the tap, since the player may have left the team after the page was filled;
        // without a team the button does nothing.
        if (const TeamDetail* team = ownTeam()) openTeamDialog<FB_MTInfo>(this, *team);
    });
}

void MyTeamView::refresh() {
    // Without a team, an empty record stands in, and the rows and the count are still rebuilt, so
    // nothing of a former team stays on the page.
    const TeamDetail team = ownTeam() ? *ownTeam() : TeamDetail();
    std::function<void(std::string)> onRemove;
    // A team's id is its leader's user id, so only the leader's rows are given a way to remove
    // members; for others the function stays empty.
    if (fieldText(team, team_field::kId) == UserID) onRemove = [this](const std::string& id) { RemoveBTNPressed(id); };
    list_->fill([&] { addMemberRows(*list_, team, onRemove); });
    // addStat() adds new nodes at each refresh, so the former count is taken out of its holder
    // first.
    memberCount_->removeAllChildren();
    addStat(memberCount_, phrase("Members"), memberCountText(team), {928, 75},
            {.captionSize = 25,
             .captionBox = {80, 25},
             .captionRise = 1,
             .valueSize = 26,
             .valueInset = 3,
             .valueBold = false});
}

void MyTeamView::RemoveBTNPressed(const std::string& memberId) {
    if (!demoClass::CheckInternetConnection())
        return showTeamMSG(&hub, phrase("Please Check Your Internet Connection!"));
    // Checked again at the tap, because the member may have left since the rows were drawn.
    const TeamDetail* team = findTeam(UserID);
    if (!team || !team->contains(memberId)) {
        return showTeamMSG(&hub, phrase("Please refresh data,Member has already left!"));
    }
    awaitServerEdit(&hub, {"RemoveMember", [memberId](const EditTicket& ticket) {
                               DataSave::LBRemoveMemberFromTeam(UserID, memberId, ticket);
                           }});
}

RankingView::RankingView(TeamDialog& hub, Vec2 listCenter, Size listSize, Rect view)
    : TeamView(hub), list_(add<TeamList>(listCenter, listSize, view)) {
    // Tabs and captions are added in the order of kCountries, so a country's number is its index
    // in all three. The tabs stand 175 apart, at 510 and 685.
    for (int country = 0; country < std::ssize(kCountries); ++country) {
        auto* tab =
            createTPSprite(this, country == country_ ? "FB_TP_TTUpThumbEnable.png" : "FB_TP_TTUpThumbDisable.png",
                           {510 + 175 * country, 608});
        countryCaptions_.push_back(addLabel(tab, kCountries[country], centerOf(tab, {-5, -5}),
                                            {.size = 35,
                                             .box = {115, 35},
                                             .color = country == country_ ? kChosenCountryInk : kCountryInk,
                                             .bold = true}));
        countryTabs_.push_back(hub.onTap(tab, [this, country] { selectCountry(country); }));
    }
}

void RankingView::selectCountry(int country) {
    // The old tab is dimmed before the new one is lit, so that tapping the tab already chosen
    // leaves it lit.
    countryTabs_[country_]->setPicture("FB_TP_TTUpThumbDisable.png");
    countryCaptions_[country_]->setTextColor(kCountryInk);
    countryTabs_[country]->setPicture("FB_TP_TTUpThumbEnable.png");
    countryCaptions_[country]->setTextColor(kChosenCountryInk);
    // Must be set before refresh(), whose filter reads it through isInCountry().
    country_ = country;
    refresh();
    list_->scroll().scrollToStart();
}

bool RankingView::isInCountry(const host::Record& record) const {
    // Serves teams and players alike, reading the country of both under the same field.
    return isWorldwide() || fieldText(record, player_field::kCountry) == kCountries[country_];
}

TopTeamsView::TopTeamsView(TeamDialog& hub)
    : RankingView(hub, kListCenter, kListSize, kListWindow),
      // Its Search is a point taller than the hub's other main buttons, its word in 120 by 32, 2 points under the
      // middle.
      search_(addSearchButton(this, hub, kMainButton, [] {
          ButtonLook look = kDarkEdgedButtonLook;
          look.size = {250, 76};
          look.layout = ButtonLayout{.text = {0, -2}, .textBox = {120, 32}};
          return look;
      }())) {
    list().setEmptyText(kNoTeamsText, kNoTeamsSize, {480, 80}, kOliveInk);
}

void TopTeamsView::refresh() {
    const auto teams = ranking(
        LBTeamDetailsNew, [this](const TeamDetail& team) { return isInCountry(team); }, teamScore);
    // Search is hidden whenever this list is empty, which can also happen when just the chosen
    // country has no teams.
    search_->setVisible(!teams.empty());
    // The world's list names its members a size smaller, and its levels stand further right.
    const bool world = isWorldwide();
    const StatLook members = world ? StatLook{.captionSize = 28, .captionBox = {100, 28}} : StatLook{};
    list().fill([&] {
        int rank = 0;
        for (const TeamDetail* team : teams) {
            Node* row = addTeamRow(list(), *team, rank++, 414, openingInfo(hub, *team), members, 41);
            addStat(row, phrase("Levels"), format("%d", teamScore(*team)), {world ? 510.f : 504.f, 32});
        }
    });
}

TopPlayersView::TopPlayersView(TeamDialog& hub) : RankingView(hub, {691, 310}, {593, 526}, kPlayersWindow) {}

void TopPlayersView::refresh() {
    const auto players = ranking(
        LBUserDetailsNew, [this](const LBUserDetail& player) { return isInCountry(player); },
        [](const LBUserDetail& player) { return fieldNumber(player, player_field::kReachLevel); });
    list().fill([&] {
        int rank = 0;
        for (const LBUserDetail* player : players) {
            PlayerRow row{fieldText(*player, player_field::kId), rank++};
            // A player without a team gets neither badge, team name nor tap effect.
            if (const TeamDetail* team = teamOf(row.userId)) {
                row.notePicture = teamBadgePicture(fieldNumber(*team, team_field::kBadge));
                row.note = teamName(*team);
                row.noteY = 26;
                row.noteX = 195;
                // The player's own row shows the team but opens nothing. The others copy the team
                // record, as the handler runs long after this loop.
                if (row.userId != UserID) row.effect = [this, team = *team] { openTeamDialog<FB_OTInfo>(this, team); };
            }
            addPlayerRow(list(), row);
        }
    });
}

EligibleTeamsView::EligibleTeamsView(TeamDialog& hub)
    : TeamView(hub),
      list_(add<TeamList>(kListCenter, kListSize, kListWindow)),
      search_(addSearchButton(this, hub, kMainButton, kDarkEdgedButtonLook)) {
    list_->setEmptyText(kNoTeamsText, kNoTeamsSize, {480, 80}, kOliveInk);
}

void EligibleTeamsView::refresh() {
    // The level is read once for the whole pass. A team that asks for exactly the player's level
    // passes: at level 20, a required 20 is listed and 21 is not.
    const auto mayJoin = [level = getReachLevelGlobal()](const TeamDetail& team) {
        return IsFBTeamAvailable(fieldText(team, team_field::kId)) &&
               fieldNumber(team, team_field::kRequiredLevel) <= level;
    };
    // Teams the player cannot join are left out before the list is cut to length, so they take no
    // places from those that can be joined.
    const auto teams = ranking(LBTeamDetailsNew, mayJoin, teamScore);
    search_->setVisible(!teams.empty());
    list_->fill([&] {
        int rank = 0;
        for (const TeamDetail* team : teams) addTeamRow(*list_, *team, rank++, 414, openingInfo(hub, *team), {}, 41);
    });
}
