#include "online/teams/create_team_view.h"

#include "online/avatars.h"
#include "online/data_save.h"
#include "online/demo_class.h"
#include "online/popups/waiting.h"
#include "online/teams/badge_selection.h"
#include "online/teams/team_hub.h"
#include "state/progress.h"
#include "state/wallet.h"
#include "widgets/alert.h"
#include "widgets/reward_effects.h"
#include "widgets/text_field.h"

using namespace engine;

namespace {

constexpr int kPriceInDiamonds = 5;
constexpr size_t kShortestName = 3;
// A tap on Create keeps the hub from taking taps this long, so that a second one cannot found a second team.
constexpr float kCreateLockSeconds = 1;
// The form's boxes say what is typed smaller than other fields, in a lighter ink; the description asks for its words
// in larger letters while it is empty.
constexpr float kFormFontSize = 22;
constexpr Color kFormInk{150, 97, 90};
constexpr float kDescriptionPlaceholderSize = 30;

// The captions end where the fields and boxes begin, each at its own size, in an olive ink of their own; the longer
// ones shrink a little to keep off the panel's rim.
constexpr Color kCaptionInk{95, 88, 27};
// The type and level boxes, with the type's arrows either side, clear of the caption's colon.
constexpr float kValueBoxX = 706;
constexpr float kArrowX[] = {618, 794};

void addFormCaption(Node* form, std::string_view text, float y, float size) {
    addLabel(form, text, {591, y},
             {.font = kFontDisplay, .size = size, .box = {184, 48}, .color = kCaptionInk, .align = HAlign::Right});
}

Label* addValueBox(Node* form, float y) {
    auto* box = createTPSprite(form, "FB_CT_TypeBOX.png", {kValueBoxX, y});
    return addLabel(box, "", centerOf(box), {.size = 30, .box = {120, 40}, .color = {80, 31, 56}});
}

}  // namespace

CreateTeamView::CreateTeamView(TeamDialog& hub) : TeamView(hub) {
    // The form's panel stands 3 points right of and under the lists' panel.
    createSC9Sprite(this, "Sc9Pop_BG4.png", {694, 348}, kListSize);
    addFormCaption(this, phrase("Team Name:"), 515, 37);
    name_ = addTextField(this, {783, 515},
                         {.size = {365, 58},
                          .placeholder = phrase("Enter Name..."),
                          .maxLength = kLongestTeamName,
                          .fontSize = kFormFontSize,
                          .color = kFormInk});
    addFormCaption(this, phrase("Description:"), 425, 37);
    description_ = addTextField(this, {783, 425},
                                {.size = {365, 58},
                                 .placeholder = phrase("Enter Description..."),
                                 .maxLength = kLongestTeamDescription,
                                 .fontSize = kFormFontSize,
                                 .placeholderFontSize = kDescriptionPlaceholderSize,
                                 .color = kFormInk});
    addTypeSwitch();
    addFormCaption(this, phrase("Required Level:"), 215, 32);
    level_ = addValueBox(this, 215);
    addBadgeChoice();

    create_ = hub.onTap(addButton(this, "", kMainButton, kMainButtonLook), [this] { createTeam(); });
    const TextLook caption{.font = kFontDisplay, .size = 32, .box = {120, 40}, .outline = {{3, 96, 14}, 2}};
    // The words stand 3 points under the diamond's middle.
    addLabel(create_, phrase("Create"), {86, 35}, caption);
    createTPSprite(create_, "FB_CT_TCreateDiam.png", {166, 38});
    addLabel(create_, format("%d", kPriceInDiamonds), {205, 35}, caption);
}

void CreateTeamView::addTypeSwitch() {
    addFormCaption(this, phrase("Team Type:"), 300, 35);
    type_ = addValueBox(this, 300);
    for (const float x : kArrowX) {
        auto* arrow = createTPSprite(this, "FB_CT_LArrow.png", {x, 300});
        arrow->setFlippedX(x > kValueBoxX);
        const auto toggle = [this] {
            isPublic_ = !isPublic_;
            refresh();
        };
        hub.onTap(arrow, toggle);
    }
}

void CreateTeamView::addBadgeChoice() {
    createTPSprite(this, "FB_CT_BadgeBG.png", {898, 257});
    badgePicture_ = createTPSprite(this, teamBadgePicture(badge_), {898, 289});
    badgePicture_->setScale(0.68f);
    hub.onTap(addButton(this, phrase("Change"), {898, 203}, {.size = {132, 58}, .fontSize = 25}), [this] {
        openTeamDialog<FB_BadgeSelection>(this, badge_, [this](int badge) {
            badge_ = badge;
            refresh();
        });
    });
}

void CreateTeamView::refresh() {
    type_->setText(teamTypeText(isPublic_));
    level_->setText(format("%d", getReachLevelGlobal()));
    badgePicture_->setPicture(teamBadgePicture(badge_));
}

void CreateTeamView::leave() {
    name_->setText("");
    description_->setText("");
    isPublic_ = true;
    badge_ = 0;
}

void CreateTeamView::createTeam() {
    hub.lockFor(kCreateLockSeconds);
    if (!demoClass::requireConnection()) return;
    if (typedText(name_).size() < kShortestName) {
        return showTeamMSG(&hub, phrase("Team name must be at-least 3 characters!"));
    }
    if (getDiamond() < kPriceInDiamonds) {
        showAlert(&hub, phrase("You do not have enough diamond to purchase this booster"), 1000);
    } else if (ownTeam()) {
        showAlert(&hub, phrase("You are already member of another team please leave it Or Refresh Data Properly"),
                  1000);
    } else {
        awaitServerEdit(&hub,
                        {.operation = "CreateTeam",
                         .send = [this](const EditTicket& ticket) { DataSave::LBCreateTeam(describedTeam(), ticket); },
                         .onDone =
                             [this] {
                                 DiamondDeductEffect(create_, &hub, 0);
                                 ancestor<FB_TeamPopup>()->MemberJoinTeam();
                             },
                         .takings = {.diamonds = -kPriceInDiamonds}});
    }
}

TeamDetail CreateTeamView::describedTeam() const {
    return {{team_field::kName, typedText(name_)},
            {team_field::kDescription, typedText(description_)},
            {team_field::kCountry, fieldText(FBUserDetails, login_field::kCountry)},
            {team_field::kBadge, std::to_string(badge_)},
            {team_field::kType, isPublic_ ? kPublicTeam : kPrivateTeam},
            {team_field::kRequiredLevel, std::to_string(getReachLevelGlobal())},
            {team_field::kHelp, "0"},
            {team_field::kRequests, joinRequestsText({})}};
}
