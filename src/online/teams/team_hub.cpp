#include "online/teams/team_hub.h"

#include <utility>

#include "online/avatars.h"
#include "online/data_save.h"
#include "online/popups/waiting.h"
#include "online/teams/chat_view.h"
#include "online/teams/create_team_view.h"
#include "online/teams/list_views.h"
#include "online/teams/team_benefit.h"
#include "online/teams/team_info.h"
#include "state/stored.h"

using namespace engine;

namespace {

constexpr Color kTabInk{78, 17, 37};
constexpr Color kChosenTabInk{95, 88, 27};
// How long the hub opens behind its waiting overlay before a view is chosen.
constexpr float kViewsWait = 0.4f;
// How long a stale tab's list is rebuilt behind the waiting overlay on a visit.
constexpr float kStaleTabWait = 0.1f;
// How long the chat reads its team's messages again behind the overlay, once someone has left a team.
constexpr float kChatRereadWait = 1.0f;

}  // namespace

void FB_TeamPopup::init() {
    panel({568, 313}, {911, 594});
    panel({691, 314}, {615, 548}, "Sc9Pop_BG7.png");
    teamName_ = addPlayerText(content(), "", {260, 565}, {.size = 35, .box = {145, 35}, .color = {120, 42, 0}});
    teamBadge_ = onTap(picture(teamBadgePicture(kNoTeamBadge), {256, 470}), [this] {
        if (const TeamDetail* team = ownTeam()) openTeamDialog<FB_MTInfo>(this, *team);
    });
    onTap(picture("FB_T_BenefitExlamation.png", {352, 552}), [this] { openTeamDialog<FB_TeamBenefit>(this); });

    addPage<ChatView>(kChat, phrase("Chat"), 0);
    addPage<MyTeamView>(kMyTeam, phrase("My Team"), 1);
    addPage<TopTeamsView>(kTopTeams, phrase("Top Team"), 2);
    addPage<TopPlayersView>(kTopPlayers, phrase("Top Player"), 3);
    addPage<CreateTeamView>(kCreateTeam, phrase("Create Team"), 0);
    addPage<EligibleTeamsView>(kTeams, phrase("Teams"), 1);
    closeButton({1003, 605});
    // The players' and the open teams' lists are built on their first visit.
    pages_[kTopPlayers].stale = pages_[kTeams].stale = true;

    store().setBool(kKeyUserLeave, false);
    store().flush();
    setMAPValueChange(false);
    ShotMAP();
    for (const Page& page : pages_) page.view->setVisible(false);
    zoomIn();
    FB_Loading::addTo(this, kTagWaitingForData);
    run(after(kViewsWait, [this] {
        ShotMAP();
        EnableMainTAB(ownTeam() ? kChat : kCreateTeam);
        scheduleUpdate();
        removeChild(kTagWaitingForData);
    }));
}

template <class View>
void FB_TeamPopup::addPage(Tab tab, std::string_view caption, int place) {
    Page& page = pages_[tab];
    page.thumb = picture("FB_T_LeftThumbDisable.png", {385.5f, 351 - 78 * place});
    page.thumb->setAnchor({1, 0.5f});
    // The two ranking tabs' icons are drawn narrower and stand a little further in.
    const float iconX = tab == kTopTeams || tab == kTopPlayers ? 41 : 46;
    createTPSprite(page.thumb, format("FB_T_LeftThumbIcon%d.png", tab), {iconX, 41});
    page.caption = addLabel(page.thumb, caption, {95, page.thumb->height() / 2},
                            {.size = 32, .box = {150, 32}, .bold = true, .align = HAlign::Left});
    page.view = content()->add<View>(*this);
    onTap(page.thumb, [this, tab] { visitTab(tab); }, {.when = [this, tab] { return tab != selectedTab_; }});
}

void FB_TeamPopup::visitTab(Tab tab) {
    // The chat follows its messages as they come, unless someone has left a team, and the form has no list.
    const bool stale = std::exchange(pages_[tab].stale, false);
    const bool rereadsChat = stale && tab == kChat && store().getBool(kKeyUserLeave);
    const bool rebuild = rereadsChat || (stale && tab != kChat && tab != kCreateTeam);
    EnableMainTAB(tab);
    if (!rebuild) return;
    if (rereadsChat) {
        store().setBool(kKeyUserLeave, false);
        store().flush();
    }
    FB_Loading::addTo(this, kTagWaitingForData);
    lockThen(rereadsChat ? kChatRereadWait : kStaleTabWait, [this, tab] {
        if (selectedTab_ == tab) pages_[tab].view->refresh();
        removeChild(kTagWaitingForData);
    });
}

void FB_TeamPopup::EnableMainTAB(Tab tab) {
    if (tab != selectedTab_) pages_[selectedTab_].view->leave();
    selectedTab_ = tab;
    for (const Page& page : pages_) {
        const bool selected = &page == &pages_[tab];
        page.thumb->setPicture(selected ? "FB_T_LeftThumbEnable.png" : "FB_T_LeftThumbDisable.png");
        page.caption->setTextColor(selected ? kChosenTabInk : kTabInk);
        page.view->setVisible(selected);
    }
    pages_[tab].view->refresh();
}

void FB_TeamPopup::ShotMAP() {
    const TeamDetail* team = ownTeam();
    for (const Tab tab : {kChat, kMyTeam}) pages_[tab].thumb->setVisible(team);
    for (const Tab tab : {kCreateTeam, kTeams}) pages_[tab].thumb->setVisible(!team);
    teamBadge_->setPicture(teamBadgePicture(ownTeamBadge()));
    teamName_->setText(team ? teamName(*team) : "");
}

void FB_TeamPopup::update(float /*seconds*/) {
    if (isUserMAPUpdating || !takeMAPValueChange()) return;
    for (Page& page : pages_) page.stale = true;
    ShotMAP();
    // Others change the membership too: a leader removes the player, or grants a request.
    const bool tabIsGone = !pages_[selectedTab_].thumb->isVisible();
    EnableMainTAB(tabIsGone ? (ownTeam() ? kMyTeam : kTeams) : selectedTab_);
    pages_[selectedTab_].stale = false;
}

void FB_TeamPopup::MemberJoinTeam() {
    closeDialogsAndShow(kMyTeam);
}

void FB_TeamPopup::MemberLeaveTeam() {
    closeDialogsAndShow(kTeams);
}

void FB_TeamPopup::closeDialogsAndShow(Tab tab) {
    for (Node* node : children()) {
        if (dynamic_cast<TeamDialog*>(node)) node->removeFromParent();
    }
    for (Page& page : pages_) page.stale = true;
    ShotMAP();
    EnableMainTAB(tab);
    pages_[tab].stale = false;
}
