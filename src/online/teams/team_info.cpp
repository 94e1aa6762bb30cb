#include "online/teams/team_info.h"

#include "online/account.h"
#include "online/data_save.h"
#include "online/demo_class.h"
#include "online/popups/waiting.h"
#include "online/teams/find_team.h"
#include "online/teams/team_confirmations.h"
#include "online/teams/team_hub.h"
#include "online/teams/team_list.h"
#include "state/progress.h"

using namespace engine;

namespace {

constexpr size_t kShownIdLength = 6;
// Once the host has confirmed a join, the popup waits this long under its overlay, then this long again before its
// opener shows the new team.
constexpr float kJoinSettleSeconds = 0.1f;
constexpr float kJoinEndSeconds = 0.2f;
// After leaving, the About popup stays this long before the hub shows the teams.
constexpr float kLeaveEndSeconds = 0.2f;
// A refused join keeps the popup from taking taps while its notice shows.
constexpr float kRefusedJoinLockSeconds = 2;
// Join is lettered in 120 by 32, 2 points under its button's middle, and edged in a warmer green than the kit's green
// button; once joined or asked, the button is grey.
constexpr ButtonLayout kJoinLayout{.text = {0, -2}, .textBox = {120, 32}};
constexpr ButtonLook kJoinLook{.fontSize = 32, .layout = kJoinLayout, .outline = Color{6, 95, 0}};
constexpr ButtonLook kJoinedLook{.color = ButtonColor::Gray, .fontSize = 32, .layout = kJoinLayout};

struct Fact {
    const char* caption;
    std::string value;
};

// The badge, and the name over the description at their left edge, beside the count of members.
struct Heading {
    Vec2 badge;
    float badgeScale;
    Vec2 name;
    float nameSize;
    float nameWidth;
    float descriptionY;
    float descriptionWidth;
    Vec2 members;
    // How far the members' caption stands over its box.
    float captionRise;
    engine::Color descriptionInk = kTeamPlum;
};

void addHeading(Node* parent, const TeamDetail& team, const Heading& at) {
    addTeamBadge(parent, team, at.badge, at.badgeScale);
    addPlayerText(parent, teamName(team), at.name,
                  {.size = at.nameSize,
                   .box = {at.nameWidth, at.nameSize},
                   .color = kTeamInk,
                   .bold = true,
                   .align = HAlign::Left});
    constexpr float kDescriptionSize = 23;
    addPlayerText(parent, teamDescription(team), {at.name.x, at.descriptionY},
                  {.size = kDescriptionSize,
                   .box = {at.descriptionWidth, kDescriptionSize},
                   .color = at.descriptionInk,
                   .align = HAlign::Left});
    addStat(parent, phrase("Members"), memberCountText(team), at.members,
            {.captionSize = 23,
             .captionBox = {100, 23},
             .captionBold = true,
             .captionRise = at.captionRise,
             .valueSize = 26,
             .valueInset = 0,
             .valueBold = false});
}

// A fact's caption from the left of its line and its value centred in a small box further right.
void addFact(Node* parent, const Fact& fact, Vec2 left, float valueX) {
    addLabel(parent, fact.caption, left,
             {.size = 27, .box = {140, 27}, .color = kTeamInk, .bold = true, .align = HAlign::Left});
    addPlayerText(parent, fact.value, {valueX, left.y}, {.size = 25, .box = {95, 25}, .color = kTeamInk, .bold = true});
}

bool hasAskedToJoin(const TeamDetail& team) {
    const std::vector<std::string> requests = joinRequests(team);
    return std::ranges::find(requests, UserID) != requests.end();
}

}  // namespace

void FB_MTInfo::init() {
    frame(phrase("About"), 37, {630, 490},
          {.look = {.font = kFontDisplay, .size = 40, .outline = {{168, 29, 78}, 2}},
           .box = {190, 40},
           .rise = 23,
           .drop = 10});
    addHeading(content(), team_, {{357, 436}, 0.6f, {433, 450}, 28, 200, 412, 250, {774, 423}, 3, kTeamInk});
    panel({568, 257}, {574, 235}, "Sc9Pop_BG4.png");
    const Fact facts[] = {{phrase("Team ID"), fieldText(team_, team_field::kId).substr(0, kShownIdLength)},
                          {phrase("Team Type"), teamTypeText(isPublicTeam(team_))},
                          {phrase("Required Level"), fieldText(team_, team_field::kRequiredLevel)},
                          {phrase("Team Score"), std::to_string(teamScore(team_))},
                          {phrase("Weekly Helps"), fieldText(team_, team_field::kHelp)}};
    // The lines are not evenly spaced; each divider runs between two of them.
    constexpr float kFactYs[] = {346, 300, 258, 216, 171};
    for (size_t i = 0; i < std::size(facts); ++i) {
        if (i > 0) picture("FB_MTI_DLine.png", {568, (kFactYs[i - 1] + kFactYs[i]) / 2});
        addFact(content(), facts[i], {301, kFactYs[i]}, 793);
    }
    button(phrase("Leave"), {568, 97},
           {.color = ButtonColor::Red, .fontSize = 32, .layout = ButtonLayout{.text = {0, -2}, .textBox = {120, 32}}},
           [this] { openTeamDialog<FB_LTCnfrm>(this); });
    zoomIn();
}

void FB_MTInfo::removeMemberFromTeam() {
    lockThen(kLeaveEndSeconds, [this] { ancestor<FB_TeamPopup>()->MemberLeaveTeam(); });
}

void FB_OTInfo::init() {
    frame(phrase("About"), 20, {630, 515}, kPlumTitle);
    addHeading(content(), team_, {{351, 472}, 0.4f, {398, 482}, 25, 200, 460, 235, {777, 462}, 2});
    // Two columns of facts, each value starting where its caption's box ends.
    const auto fact = [this](const Fact& fact, Vec2 left) {
        constexpr float kCaptionWidth = 140;
        constexpr float kSize = 27;
        addLabel(content(), fact.caption, left,
                 {.size = kSize, .box = {kCaptionWidth, kSize}, .color = kTeamPlum, .align = HAlign::Left});
        addPlayerText(content(), fact.value, left + Vec2{kCaptionWidth, 0},
                      {.size = kSize, .box = {95, kSize}, .color = kTeamInk, .bold = true, .align = HAlign::Left});
    };
    fact({phrase("Team Type:"), teamTypeText(isPublicTeam(team_))}, {330, 426});
    fact({phrase("Team Score:"), std::to_string(teamScore(team_))}, {330, 400});
    fact({phrase("Required Level:"), fieldText(team_, team_field::kRequiredLevel)}, {650, 426});
    fact({phrase("Weekly Helps:"), fieldText(team_, team_field::kHelp)}, {650, 400});
    // The members scroll with no bar in a 577 by 262 view from (-287, -128) of their 582 by 263 frame, a row every
    // 89 points.
    auto* members = content()->add<TeamList>(Vec2{568, 253}, Size{582, 263}, Rect{{-287, -128}, {577, 262}});
    members->setStacking({.top = 4, .gap = 5});
    members->fill([&] { addMemberRows(*members, team_, {}, 504); });
    showJoinButton();
    zoomIn();
}

void FB_OTInfo::showJoinButton() {
    constexpr Vec2 kPlace{568, 78};
    if (joinButton_) joinButton_->removeFromParent();
    const TeamDetail* team = findTeam(fieldText(team_, team_field::kId));
    if (team && (team == ownTeam() || hasAskedToJoin(*team))) {
        joinButton_ =
            addButton(content(), team == ownTeam() ? phrase("Joined") : phrase("Requesting"), kPlace, kJoinedLook);
    } else {
        joinButton_ = button(phrase("Join"), kPlace, kJoinLook, [this] { join(); });
    }
}

void FB_OTInfo::join() {
    if (!demoClass::requireConnection()) return;
    const std::string teamId = fieldText(team_, team_field::kId);
    const TeamDetail* team = findTeam(teamId);
    if (!team) return showTeamMSG(this, phrase("Sync Your Data Properly Or Open Leaderboard again"));
    if (fieldNumber(*team, team_field::kRequiredLevel) > getReachLevelGlobal()) {
        showTeamMSG(this, phrase("Your level is not high enough!"));
        return lockFor(kRefusedJoinLockSeconds);
    }
    if (!IsFBTeamAvailable(teamId)) {
        showTeamMSG(this, phrase("This Team is Full!"));
        return lockFor(kRefusedJoinLockSeconds);
    }

    if (ownTeam()) {
        openTeamDialog<FB_ChangeTeam>(this, *ownTeam(), *team);
    } else if (isPublicTeam(*team)) {
        awaitServerEdit(this,
                        {.operation = "JoinTeam",
                         .send = [teamId](const EditTicket& ticket) { DataSave::LBJoinTeam(teamId, UserID, ticket); },
                         .onDone = [this] { endJoin(); },
                         .settle = kJoinSettleSeconds + kJoinEndSeconds});
    } else {
        std::vector<std::string> requests = joinRequests(*team);
        if (std::ssize(requests) >= kMostJoinRequests) {
            return showTeamMSG(this, phrase("Too many players are waiting to join this team. Try again later."));
        }
        requests.push_back(UserID);
        const auto ask = [=](const EditTicket& ticket) {
            DataSave::LBUpdateTeam(teamId, {team_field::kRequests}, {joinRequestsText(requests)}, ticket);
        };
        awaitServerEdit(this, {"UpdateTeam", ask, [this] { showJoinButton(); }});
    }
}

void FB_OTInfo::teamJoinCallBack() {
    lockThen(kJoinEndSeconds, [this] { endJoin(); });
}

void FB_OTInfo::endJoin() {
    auto* finder = dynamic_cast<FB_FindTeam*>(parent());
    if (!finder) return ancestor<FB_TeamPopup>()->MemberJoinTeam();
    finder->JoinTeamCallBack();
    removeFromParent();
}
