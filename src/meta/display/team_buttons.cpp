/*
 * Puts the team, avatar and mail buttons on the map and shows them only to a signed-in player who
 * has reached the team level. A timer rechecks this four times a second and redraws the badge and
 * avatar when they differ from the look last drawn. A tap on the team may have to wait for the
 * player's records: it then puts up a loading sign and polls each second until awaitRecords
 * settles on the team popup or an alert.
 */
#include "meta/display/team_buttons.h"

#include "meta/display/button_parts.h"
#include "meta/top_panel.h"
#include "meta/unlock_levels.h"
#include "online/account.h"
#include "online/chat.h"
#include "online/data_save.h"
#include "online/demo_class.h"
#include "online/popups/waiting.h"
#include "online/profile_pictures.h"
#include "online/records.h"
#include "state/packs.h"
#include "state/progress.h"

using namespace engine;

namespace {

constexpr const char* kOfflineText = phrase("Please Check Your Internet Connection And Try Again..!");
constexpr const char* kWaitTimer = "records";
constexpr float kMailSeconds = 5;

}  // namespace

void TeamButtons::init() {
    const auto addButton = [this](const char* picture, float x, std::function<void()> effect) {
        return display_.onTap(createTPSprite(this, picture, {WidthAdjust + x, 40}), std::move(effect),
                              {.delay = 0, .hold = 0.5f, .identity = kHintNever});
    };
    teamButton_ = addButton("FB_UI_TeamBTN.png", 776, [this] { tappedTeam(); });
    avatarButton_ = addButton("FB_UI_AvtarBTN.png", 858, [this] { tappedAvatar(); });
    auto* mail = addButton("FB_UI_MailBTN.png", 940, [this] { display_.OpenPopup(kPopupMailBox); });
    // The mail's mark starts small and then swells by a tenth between rests.
    addAttentionMark(
        mail, {60, 74}, [] { return !MailData.empty(); }, sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1), delay(0.5f)))
        ->setScale(0.8f);

    // Hidden before the first refresh, so that refresh sees the buttons as newly shown and draws
    // them even if the look equals the default one.
    setVisible(false);
    refresh();
    schedule("refresh", 0.25f, [this] { refresh(); });
    // A teammate may answer, and the player may sign in, while the map is open.
    DataSave::LBChatReadAllHeartReqest();
    schedule("mail", kMailSeconds, DataSave::LBChatReadAllHeartReqest);
}

void TeamButtons::refresh() {
    const bool wasShown = isVisible();
    setVisible(isSignIn && getReachLevelGlobal() >= kTeamLevel);
    if (!isVisible()) return;
    // The last field notes whether a picture has been saved, so one that arrives later causes a
    // redraw though the avatar itself is the same.
    const Look look{ownTeamBadge(), avatarOf(UserID), savedProfilePicture(UserID).has_value()};
    // Without this the sprites would be rebuilt on each tick. Buttons that have just come into
    // view are drawn regardless.
    if (wasShown && look == look_) return;
    look_ = look;
    drawLook();
}

void TeamButtons::drawLook() {
    loadLeaderBoardTexturePack();
    // Clears the former badge, which would otherwise stay beneath the new one.
    teamButton_->removeAllChildren();
    createTPSprite(teamButton_, teamBadgePicture(look_.badge), centerOf(teamButton_, {0, 2}))->setScale(0.38f);
    avatarButton_->removeAllChildren();
    addAvatar(avatarButton_, UserID, centerOf(avatarButton_, {0, 2}), 64);
}

void TeamButtons::tappedTeam() {
    // The connection is checked first, so a player who is offline gets the alert even when the
    // records are at hand.
    if (!demoClass::CheckInternetConnection()) {
        display_.OpenPopup(kPopupAlert, 0, kOfflineText);
    } else if (findPlayer(UserID)) {
        display_.OpenPopup(kPopupTeam);
    } else {
        DataSave::LBsetBothListener();
        FB_Loading::addTo(&display_, kTagWaitingForData);
        schedule(kWaitTimer, 1, [this] { awaitRecords(); });
    }
}

void TeamButtons::awaitRecords() {
    // Waiting goes on only while all three hold, so losing the sign-in or the connection ends it
    // as well.
    if (isUserMAPUpdating && isSignIn && demoClass::CheckInternetConnection()) return;
    // The timer stops before any popup opens, or the next tick would open another.
    unschedule(kWaitTimer);
    display_.removeChild(kTagWaitingForData);
    // The connection isn't asked about again: if the records finished just as it dropped, the team
    // still opens. An update still running means the wait was cut short.
    if (isUserMAPUpdating || !isSignIn) {
        display_.OpenPopup(kPopupAlert, 0, kOfflineText);
    } else {
        display_.OpenPopup(kPopupTeam);
    }
}

void TeamButtons::tappedAvatar() {
    if (findPlayer(UserID)) {
        display_.OpenPopup(kPopupAvatar);
    } else {
        display_.OpenPopup(kPopupAlert, 0, phrase("Please sync your Leaderboard progress properly!"));
    }
}
