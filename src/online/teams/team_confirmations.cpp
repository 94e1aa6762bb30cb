/*
 * Asks the player to confirm a change of team or a departure from one. No just closes the popup.
 * Yes sends the edit to the server, and the step that follows it tells the team popup found among
 * this one's ancestors, then removes this popup. Both popups therefore have to be opened somewhere
 * beneath that team popup.
 */
#include "online/teams/team_confirmations.h"

#include "online/account.h"
#include "online/data_save.h"
#include "online/popups/waiting.h"
#include "online/teams/team_hub.h"
#include "online/teams/team_info.h"

using namespace engine;

void FB_ChangeTeam::init() {
    frame(phrase("Change Team"), 103, {472, 393}, kPlumTitle);
    label(phrase("Join a new team?"), {568, 428}, {.size = 30, .box = {310, 80}, .color = kOliveInk});
    addTeam(myTeam_, phrase("My Team"), 462);
    picture("FB_KQT_Arrow.png", {575, 333});
    addTeam(newTeam_, phrase("New Team"), 687);
    const ButtonLayout answer{.text = {0, -2}, .textBox = {120, 32}};
    button(phrase("No"), {466, 176},
           {.color = ButtonColor::Blue, .fontSize = 32, .layout = answer, .outline = Color{0, 60, 128}},
           [this] { close(); });
    button(phrase("Yes"), {683, 176}, {.fontSize = 32, .layout = answer, .outline = kFernEdge}, [this] { change(); });
    zoomIn();
}

void FB_ChangeTeam::addTeam(const TeamDetail& team, std::string_view caption, float x) {
    // The name hangs a point under the badge and is drawn at the badge's scale.
    constexpr TextLook kName{.size = 28, .box = {200, 28}, .color = {173, 83, 113}};
    auto* badge = addTeamBadge(content(), team, {x, 334}, 0.55f);
    // The position is in the badge's own coordinates, where its foot is 0: the name's middle is at
    // -1 - 28 / 2 = -15, which the badge's scale of 0.55 turns into about 8 points on the screen.
    addPlayerText(badge, teamName(team), {badge->width() / 2, -1 - kName.box.height / 2}, kName);
    label(caption, {x, 250}, {.size = 25, .box = {150, 25}, .color = kOliveInk});
}

void FB_ChangeTeam::change() {
    // A team that is not public is turned down here with a notice, before any request is sent, and
    // the popup stays open.
    if (!isPublicTeam(newTeam_))
        return showTeamMSG(this, phrase("To join private team , first leave your current team."));
    awaitServerEdit(this, {"JoinTeamC",
                           [this](const EditTicket& ticket) {
                               DataSave::LBJoinTeam(fieldText(newTeam_, team_field::kId), UserID, ticket);
                           },
                           [this] {
                               // The About popup that asked ends the join; this one goes with its overlay at once.
                               ancestor<FB_OTInfo>()->teamJoinCallBack();
                               // Has to follow the callback: the search for an ancestor works only
                               // while this popup is still attached to its parent.
                               removeFromParent();
                           }});
}

void FB_LTCnfrm::init() {
    frame(phrase("Leave Team"), 176, {472, 300}, kPlumTitle);
    label(phrase("Are You Sure You Want To Leave Team?"), {568, 386},
          {.font = kFontDisplay, .size = 30, .box = {310, 80}, .color = kOliveInk});
    // Both answers are lettered 2 points under their buttons' middles.
    const ButtonLayout answer{.text = {0, -2}, .textBox = {120, 32}};
    button(phrase("Yes"), {470, 253}, {.color = ButtonColor::Red, .fontSize = 32, .layout = answer},
           [this] { leave(); });
    button(phrase("No"), {665, 253}, {.fontSize = 32, .layout = answer, .outline = kFernEdge}, [this] { close(); });
    zoomIn();
}

void FB_LTCnfrm::leave() {
    // Shared by both ways out of leave(): at once when there is no team to leave, or after the
    // server's edit.
    const auto left = [this] {
        // The About popup that asked ends the leave; this one goes with its overlay at once.
        ancestor<FB_MTInfo>()->removeMemberFromTeam();
        removeFromParent();
    };
    // The membership can end while the question is open, for example when a leader removes the
    // player. Then there is nothing to send, and only the screens have to catch up.
    if (!ownTeam()) return left();
    // Copied out as a string, so that the request does not depend on ownTeam() still giving a team
    // when it is sent.
    const std::string teamId = fieldText(*ownTeam(), team_field::kId);
    awaitServerEdit(
        this, {"RemoveMemberL",
               [teamId](const EditTicket& ticket) { DataSave::LBRemoveMemberFromTeam(teamId, UserID, ticket); }, left});
}
