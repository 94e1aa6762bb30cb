/*
 * Turns a popup id into an open popup by way of one constant table. A caller fills a PopupRequest,
 * routePopup finds the row with its id, and the row's function creates the popup on the request's
 * display. Most rows use plain, which only opens; the others pass on the request's text or value,
 * or first decide whether to open at all.
 */
#include "meta/popup_routes.h"

#include "events/blossom/blossom_popups.h"
#include "events/delivery/delivery_popup.h"
#include "events/market/market_board.h"
#include "events/market/market_start_popup.h"
#include "events/mini_game/start_popup.h"
#include "events/pick_plate/plate_board.h"
#include "events/pick_plate/plate_start_popup.h"
#include "events/roll_dice/dice_board.h"
#include "events/signature_dish/dish_popup.h"
#include "events/tournament/champion_popup.h"
#include "events/tournament/tournament_board.h"
#include "events/tournament/tournament_start.h"
#include "meta/prompts/update_app_popup.h"
#include "meta/settings/language_selection.h"
#include "meta/settings/settings_popup.h"
#include "meta/top_panel.h"
#include "meta/world_popup.h"
#include "online/popups/download_popups.h"
#include "online/teams/mail_box.h"
#include "online/teams/profile_popup.h"
#include "online/teams/team_hub.h"
#include "shop/daily/daily_task_popup.h"
#include "shop/daily/happiness_popup.h"
#include "shop/prompts/not_enough_keys.h"
#include "shop/prompts/rate_us.h"
#include "shop/prompts/welcome_reward.h"
#include "shop/rewards/diamond_reward_popup.h"
#include "shop/rewards/mystery_box.h"
#include "shop/rewards/spin_wheel.h"
#include "shop/store/shop_screen.h"
#include "shop/supplies/heart_shop.h"
#include "shop/supplies/lollipop_popup.h"
#include "state/progress.h"
#include "widgets/alert.h"

namespace {

using Request = const PopupRequest&;

constexpr int kZPopup = 999;

// Opens at the common height and tags the popup with the request's id. It returns the popup so
// that a row can go on to configure it.
template <class T>
T* open(Request request) {
    return openPopup<T>(&request.display, kZPopup, request.id);
}

// For a popup that needs nothing more.
template <class T>
void plain(Request request) {
    open<T>(request);
}

// The function is a bare pointer, so a row's lambda can capture nothing. Whatever it needs has to
// come from the request.
struct Route {
    PopupId id;
    void (*open)(Request);
};

// What value means depends on the row: the truck to unlock for kPopupNotEnoughKeys, the world for
// kPopupDownloadAsk, the argument of KQPopupEnter for kPopupShop. Rows that use plain ignore both
// value and text.
const Route kRoutes[] = {
    {kPopupAlert, [](Request r) { open<KQAleartMsgCommon>(r)->SetTextName(r.text); }},
    {kPopupUpdateApp, plain<KQUpdateAppPopup>},
    {kPopupLanguage, plain<KQLanguageSelection>},
    {kPopupSettings, plain<KQSetting>},
    {kPopupWorlds,
     [](Request r) {
         // Popups are tagged with their id, so this finds a world popup that is still open, and a
         // repeated request adds no second one.
         if (!r.display.child(r.id)) open<KQWorldPopup>(r);
     }},

    // The shop and the rewards.
    {kPopupShop, [](Request r) { open<KQShopScreen>(r)->KQPopupEnter(r.value); }},
    {kPopupHeartShop, plain<KQHeartShop>},
    {kPopupLollipop,
     [](Request r) {
         // Goes past the open helper because this popup takes the display as an extra argument,
         // which the helper does not pass.
         openPopup<KQLollipopPopup>(&r.display, kZPopup, r.id, r.display);
         r.display.SetCandyZOrderGlobal();
     }},
    {kPopupDailyTasks, plain<KQDailyChallange>},
    {kPopupHappinessGoal, plain<KQHappinessGoal>},
    {kPopupSpinWheel, plain<KQSpinWheel>},
    {kPopupMysteryBox, plain<KQMysteryBox>},
    {kPopupWelcomeReward, plain<KQWelComeReward>},
    {kPopupDiamondReward,
     [](Request r) { open<KQDiamondRewardPopup>(r)->KQPopupEnter(true, KQDiamondRewardPopup::drawDiamondAmount()); }},
    {kPopupNotEnoughKeys,
     [](Request r) { open<KQNotEnoughKeys>(r)->KQPopupEnter(r.value, getRequiredKeyToUnlockTruck(r.value), false); }},
    {kPopupRateUs,
     [](Request r) {
         // When askHostOnce returns true, the game's own popup stays away.
         if (!KQRateUS::askHostOnce()) open<KQRateUS>(r);
     }},

    // Downloads and teams.
    {kPopupDownloadAsk, [](Request r) { open<DownloadAsk>(r)->setSelectedWorld(r.value); }},
    {kPopupDownloadRunning, plain<DownloadRunning>},
    {kPopupTeam, plain<FB_TeamPopup>},
    {kPopupAvatar, plain<FB_Avtar>},
    {kPopupMailBox, plain<FB_MailBox>},

    // Events.
    {kPopupTournamentStart, plain<TRM_StartPopup>},
    {kPopupTournamentLeaderboard, plain<TRM_Leaderboard>},
    {kPopupTournamentChampion, plain<TRM_ChampionPopup>},
    {kPopupSignatureDish, plain<SignatureDish_Popup>},
    {kPopupDeliveryBox, plain<DeliveryBox_MainPopup>},

    {kPopupMiniGame, plain<MiniGame_StartPopup>},
    {kPopupBlossomStart, plain<BPE_StartPopup>},
    {kPopupBlossomPlay, plain<BPE_PAPopup>},
    {kPopupRollDicePlay, plain<RollDicePAPopup>},
    {kPopupPickPlateStart, plain<PickPlate_StartPopup>},
    {kPopupPickPlatePlay, plain<PickPlate_PAPopup>},
    {kPopupMarketStart, plain<MEvent_StartPopup>},
    {kPopupMarketPlay, plain<MEvent_PAPopup>},
};

}  // namespace

void routePopup(const PopupRequest& request) {
    // The search does not stop at a match. Each id stands in the table once, so one popup opens at
    // most; a second row with the same id would open as well.
    for (const Route& route : kRoutes) {
        if (route.id == request.id) route.open(request);
    }
}
