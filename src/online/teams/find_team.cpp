#include "online/teams/find_team.h"

#include <cctype>

#include "online/account.h"
#include "online/teams/team_hub.h"
#include "online/teams/team_info.h"
#include "widgets/text_field.h"

using namespace engine;

namespace {

// The caption, the field and the button stand on one line.
constexpr float kSearchRow = 459;
constexpr size_t kShortestSearch = 3;
constexpr int kLongestSearch = 20;
// After a join from a result, the popup stays this long before the hub shows the new team.
constexpr float kJoinEndSeconds = 0.2f;
// The results scroll, with no bar, in the part of their 573 by 334 window from (-287, -165) that the panel's
// outline lets show.
constexpr Rect kResultsWindow{{-287, -165}, {573, 332}};

std::string lowered(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

void FB_FindTeam::init() {
    TextLook title = kPlumTitleLook;
    title.size = 37;
    title.box = {225, 37};
    frame(phrase("Find Team"), 34.5f, {630, 495}, {.look = title, .rise = 23, .width = 645, .drop = 10});
    label(phrase("Team Name/ID:"), {432, kSearchRow},
          {.font = kFontDisplay, .size = 26, .box = {150, 26}, .color = kTeamInk, .align = HAlign::Right});
    searchBox_ = addTextField(content(), {568, kSearchRow},
                              {.size = {255, 54},
                               .placeholder = phrase("Enter Name..."),
                               .maxLength = kLongestSearch,
                               .fontSize = 22,
                               .color = kTeamInk});
    searchBox_->onReturn = [this] { AddData(); };
    auto* search = button(phrase("Search"), {780, kSearchRow},
                          {.color = ButtonColor::Blue,
                           .size = {155, 66},
                           .fontSize = 30,
                           .layout = ButtonLayout{.text = {0, 0}, .textBox = {120, 32}}},
                          [this] { AddData(); });
    setCaptionEdge(search->label(), {{kBlack, 1}, {0, 60, 128}});
    results_ = content()->add<TeamList>(Vec2{568, 229}, Size{578, 334}, kResultsWindow);
    zoomIn();
}

void FB_FindTeam::AddData() {
    const std::string wanted = lowered(typedText(searchBox_));
    if (wanted.size() < kShortestSearch) return showTeamMSG(this, phrase("Please Enter at-least 3 Character."));

    std::vector<TeamDetail> found;
    for (const auto& [id, team] : LBTeamDetailsNew) {
        const bool matches = lowered(teamName(team)).find(wanted) != std::string::npos;
        if (matches && !team.contains(UserID)) found.push_back(team);
    }
    rankBy(found, [](const TeamDetail& team) { return fieldNumber(team, team_field::kMemberCount); });
    results_->fill([&] {
        for (const TeamDetail& team : found) addResult(team);
    });
    results_->scroll().scrollToStart();
}

void FB_FindTeam::addResult(const TeamDetail& team) {
    Node* row = results_->addRow("FB_FT_Panel.png", [this, team] { openTeamDialog<FB_OTInfo>(this, team); });
    addTeamBadge(row, team, {39, 43}, 0.4f);
    addPlayerText(row, teamName(team), {96, 43},
                  {.size = 30, .box = {165, 30}, .color = kTeamInk, .align = HAlign::Left});
    // A found team's box counts its members alone, with no limit after them.
    addStat(row, phrase("Members"), format("%d", fieldNumber(team, team_field::kMemberCount)), {365, 32},
            {.captionSize = 25, .captionBox = {80, 25}});
    // The whole row is the button.
    Node* join = createTPSprite(row, "FB_FT_JoinBTN.png", {487, 40});
    CaptionLook joinLook;
    joinLook.text.size = 32;
    joinLook.box = {join->width() - 5, 32};
    joinLook.offset = {2, 0};
    setCaptionEdge(addCaption(join, phrase("Join"), joinLook), kShadowedCaption);
}

void FB_FindTeam::JoinTeamCallBack() {
    lockThen(kJoinEndSeconds, [this] { ancestor<FB_TeamPopup>()->MemberJoinTeam(); });
}
