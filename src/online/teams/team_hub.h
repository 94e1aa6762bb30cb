// The team hub: a column of tabs, and a page for each. A player in a team has Chat and My Team where one without has
// Create Team and Teams. It follows the records while it is open.
#pragma once

#include <array>

#include "online/teams/team_dialog.h"

class TeamView;

class FB_TeamPopup : public TeamDialog {
public:
    enum Tab { kChat, kMyTeam, kTopTeams, kTopPlayers, kCreateTeam, kTeams, kTabCount };

    void EnableMainTAB(Tab tab);

    // The player's membership has changed: these close the dialogs that led to it and show the outcome.
    void MemberJoinTeam();
    void MemberLeaveTeam();

protected:
    void init() override;
    void update(float seconds) override;

private:
    struct Page {
        MSSprite* thumb = nullptr;
        engine::Label* caption = nullptr;
        TeamView* view = nullptr;
        // Its list predates a change of the records, or was never built: the next visit rebuilds it behind the
        // waiting overlay.
        bool stale = false;
    };

    template <class View>
    void addPage(Tab tab, std::string_view caption, int place);
    // Shows the player's team, and the tabs that go with having one or none.
    void ShotMAP();
    void closeDialogsAndShow(Tab tab);
    void visitTab(Tab tab);

    std::array<Page, kTabCount> pages_;
    Tab selectedTab_ = kChat;
    MSSprite* teamBadge_ = nullptr;
    engine::Label* teamName_ = nullptr;
};
