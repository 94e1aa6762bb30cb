#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "event_restaurant/screen/purchase_popup.h"
#include "events/event_guide.h"
#include "events/mini_game/gift_reveal.h"
#include "events/mini_game/result_popups.h"
#include "events/mini_game/start_popup.h"
#include "events/mini_game/talking_tutorial.h"
#include "events/roll_dice/dice_chest.h"
#include "events/signature_dish/dish_help.h"
#include "events/signature_dish/dish_popup.h"
#include "events/tournament/tournament_start.h"
#include "level/screens/booster_advice.h"
#include "level/screens/congrats_popup.h"
#include "level/screens/level_start.h"
#include "meta/prompts/exit_game.h"
#include "meta/prompts/find_job.h"
#include "meta/prompts/update_app_popup.h"
#include "meta/settings/language_selection.h"
#include "meta/settings/settings_popup.h"
#include "meta/world_popup.h"
#include "online/popups/data_deletion.h"
#include "online/popups/download_popups.h"
#include "online/popups/support_screen.h"
#include "online/teams/badge_selection.h"
#include "online/teams/find_team.h"
#include "online/teams/mail_box.h"
#include "online/teams/team_confirmations.h"
#include "online/teams/team_info.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shop/daily/daily_task_popup.h"
#include "shop/daily/happiness_popup.h"
#include "shop/prompts/not_enough_keys.h"
#include "shop/prompts/rate_us.h"
#include "shop/prompts/welcome_reward.h"
#include "shop/rewards/diamond_reward_popup.h"
#include "shop/rewards/free_pack.h"
#include "shop/rewards/mystery_box.h"
#include "shop/rewards/spin_wheel.h"
#include "shop/store/shop_screen.h"
#include "shop/supplies/heart_shop.h"
#include "shop/supplies/lollipop_now_store.h"
#include "state/hint_gate.h"
#include "widgets/alert.h"

using namespace engine;
using playtest::play;
using testing::ElementsAreArray;
using Lines = std::vector<std::string>;

namespace {

constexpr const char* kDimmer = "Complete_PopupBg.png";
constexpr const char* kPopInSound = "POPUP IN OUT_COMMON.mp3";
constexpr double kFrame = 1.0 / 60;

// What is on show of a popup on the frames after it opens on an empty screen: the opacity of each dimmer, and where
// one of its pictures is drawn; then, if it has them, the same on the frames after it is closed.
struct Entrance {
    const char* popup;
    std::function<Popup*(Node* screen)> open;
    std::map<int, Lines> dimmers;
    const char* picture = nullptr;
    std::map<int, Lines> boxes = {};
    bool popInSound = false;
    std::map<int, Lines> closingDimmers = {};
    std::map<int, Lines> closingBoxes = {};
};

long popInsHeard() {
    return std::ranges::count(audio::history(), kPopInSound);
}

void PrintTo(const Entrance& entrance, std::ostream* out) {
    *out << entrance.popup;
}

template <class T, class... Args>
std::function<Popup*(Node*)> opening(int z, Args... args) {
    return [=](Node* screen) { return openPopup<T>(screen, z, kNoTag, args...); };
}

int lastFrame(const std::map<int, Lines>& a, const std::map<int, Lines>& b) {
    int last = 0;
    for (const auto& [frame, _] : a) last = std::max(last, frame);
    for (const auto& [frame, _] : b) last = std::max(last, frame);
    return last;
}

// Steps frame by frame, checking the dimmers' opacities and the picture's boxes where they are given.
void follow(const std::map<int, Lines>& dimmers, const char* picture, const std::map<int, Lines>& boxes,
            const char* stage) {
    for (int frame = 1; frame <= lastFrame(dimmers, boxes); ++frame) {
        playtest::wait(kFrame);
        if (auto it = dimmers.find(frame); it != dimmers.end()) {
            EXPECT_THAT(playtest::opacitiesOf(kDimmer), ElementsAreArray(it->second)) << stage << " frame " << frame;
        }
        if (auto it = boxes.find(frame); it != boxes.end()) {
            EXPECT_THAT(playtest::boxesOf(picture), ElementsAreArray(it->second)) << stage << " frame " << frame;
        }
    }
}

// Each case opens its popup on an empty stage of a game that has come some way.
template <class Case>
class OnAnEmptyStage : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { play("launch\n nobonus\n reach 2 5\n stage"); }

    playtest::Session session_;
};

using PopupEntrances = OnAnEmptyStage<Entrance>;

TEST_P(PopupEntrances, FollowTheirOwnTimingFrameByFrame) {
    const Entrance& entrance = GetParam();
    const long popInsBefore = popInsHeard();
    Popup* popup = entrance.open(director().mainLayer());
    EXPECT_EQ(popInsHeard() - popInsBefore, entrance.popInSound ? 1 : 0);
    follow(entrance.dimmers, entrance.picture, entrance.boxes, "opening");
    if (entrance.closingDimmers.empty() && entrance.closingBoxes.empty()) return;
    popup->close();
    follow(entrance.closingDimmers, entrance.picture, entrance.closingBoxes, "closing");
}

// A dimmer at opacity 0 is not on show.
const std::map<int, Lines> kShopDim = {{6, {}}, {7, {"14"}}, {15, {"128"}}, {24, {"255"}}};

// The team screens' dialogs: the sound, the dim from 0.05 s over 0.2 s, the panel grown to its size by 0.3 s; closed,
// the dim goes over 0.3 s and the panel with it, and the dialog is gone at 0.4 s.
Entrance teamDialog(const char* popup, std::function<Popup*(Node*)> open, const char* restingTitle) {
    return {.popup = popup,
            .open = std::move(open),
            .dimmers = {{3, {}}, {4, {"21"}}, {15, {"255"}}},
            .picture = "Sc9Pop_Title.png",
            .boxes = {{18, {restingTitle}}},
            .popInSound = true,
            .closingDimmers = {{1, {"241"}}, {17, {"14"}}, {18, {}}},
            .closingBoxes = {{18, {}}}};
}

const TeamDetail kTeam = {{"TeamID", "t1"}, {"TeamName", "Woks"}, {"TeamType", "Public"}, {"Member", "1"}};

const Entrance kEntrances[] = {
    teamDialog("FB_BadgeSelection", opening<FB_BadgeSelection>(100, 3, [](int) {}), "268 493 868 603"),
    teamDialog("FB_MTInfo", opening<FB_MTInfo>(100, kTeam), "268 462 868 572"),
    teamDialog("FB_OTInfo", opening<FB_OTInfo>(100, kTeam), "268 475 868 585"),
    teamDialog("FB_LTCnfrm", opening<FB_LTCnfrm>(100), "322 416 814 526"),
    teamDialog("FB_ChangeTeam", opening<FB_ChangeTeam>(100, kTeam, kTeam), "322 436 814 546"),
    teamDialog("FB_FindTeam", opening<FB_FindTeam>(100), "246 464 890 574"),
    // The settings and the support group wait 0.2 s, then dim over 0.4 s.
    {.popup = "KQSetting",
     .open = opening<KQSetting>(999),
     .dimmers = {{12, {}}, {13, {"11"}}, {24, {"128"}}, {36, {"255"}}},
     .picture = "Sc9Pop_Title.png",
     .boxes = {{36, {"348 508 824 622"}}},
     .popInSound = true},
    // Its sign-in button comes in at 0.6 s, its middle at (587, 135).
    {.popup = "KQSetting_SignIn",
     .open = opening<KQSetting>(999),
     .picture = "KQ_STP_SignInBTN.png",
     .boxes = {{36, {}}, {54, {"376 95 798 175"}}},
     .popInSound = true},
    {.popup = "SupportScreen",
     .open = opening<SupportScreen>(100),
     .dimmers = {{12, {}}, {13, {"11"}}, {24, {"128"}}, {36, {"255"}}},
     .popInSound = true},
    // The no-job message dims from 0.1 s over 0.3 s, and its OK grows in last, from 0.5 s, at (568, 145).
    {.popup = "KQFindJob",
     .open = opening<KQFindJob>(10000),
     .dimmers = {{6, {}}, {7, {"14"}}, {12, {"85"}}, {24, {"255"}}},
     .picture = "Sc9Pop_GreenBTN.png",
     .boxes = {{30, {"568 145 568 145"}}, {36, {"457 102 679 188"}}},
     .popInSound = true,
     // Closed, it is gone from the next frame.
     .closingDimmers = {{1, {}}},
     .closingBoxes = {{1, {}}}},
    // Its picture grows in from 0.3 s, at (568, 378).
    {.popup = "KQFindJob_Picture",
     .open = opening<KQFindJob>(10000),
     .picture = "NewFJHint.png",
     .boxes = {{18, {}}, {24, {"418 303 718 453"}}},
     .popInSound = true},
    // The language choice dims like it, and its close button comes in at 0.6 s, at (933, 559).
    {.popup = "KQLanguageSelection",
     .open = opening<KQLanguageSelection>(999),
     .dimmers = {{6, {}}, {7, {"14"}}, {12, {"85"}}, {24, {"255"}}},
     .picture = "UI_Com_CloseNew.png",
     .boxes = {{36, {}}, {37, {"927 553 939 565"}}, {42, {"899 525 967 593"}}},
     .popInSound = true},
    // Its OK grows in from 0.5 s, 210 by 88 points at (569, 102).
    {.popup = "KQLanguageSelection_OK",
     .open = opening<KQLanguageSelection>(999),
     .picture = "Sc9Pop_GreenBTN.png",
     .boxes = {{30, {"569 102 569 102"}}, {36, {"464 58 674 146"}}},
     .popInSound = true},
    // The questions before quitting and before an update stand whole and dimmed from their first frame, without a
    // sound, and fade out in 0.2 s as they close.
    {.popup = "KQExitGame",
     .open = opening<KQExitGame>(1000),
     .dimmers = {{1, {"255"}}},
     .picture = "Sc9Pop_Title.png",
     .boxes = {{1, {"300 414 836 542"}}},
     .closingDimmers = {{1, {"234"}}, {6, {"128"}}, {12, {}}}},
    {.popup = "KQUpdateAppPopup",
     .open = opening<KQUpdateAppPopup>(999),
     .dimmers = {{1, {"255"}}},
     .picture = "Sc9Pop_Title.png",
     .boxes = {{1, {"330 404 806 516"}}},
     .closingDimmers = {{1, {"234"}}, {6, {"128"}}, {12, {}}}},
    // Opened over a dimmed level start, it goes on from there after 0.1 s; its first booster pops in to 84 points
    // from 0.4 s.
    {.popup = "KQCongratsPopup",
     .open = opening<KQCongratsPopup>(1000),
     .dimmers = {{1, {"200"}}, {6, {"200"}}, {12, {"218"}}, {24, {"255"}}},
     .picture = "BoosterIconBig3.png",
     .boxes = {{24, {}}, {30, {"418 208 502 292"}}, {39, {"418 208 502 292"}}},
     .popInSound = true},
    // An alert pops in its OK at 0.5 s and its cross at 0.6 s, dimming from 0.1 s over 0.3 s.
    {.popup = "KQAleartMsgCommon",
     .open = opening<KQAleartMsgCommon>(100),
     .dimmers = {{6, {}}, {12, {"85"}}, {24, {"255"}}},
     .picture = "Sc9Pop_GreenBTN.png",
     .boxes = {{30, {"568 253 568 253"}}, {36, {"473 215 663 291"}}},
     .popInSound = true},
    {.popup = "KQAleartMsgCommonCross",
     .open = opening<KQAleartMsgCommon>(100),
     .dimmers = {},
     .picture = "UI_Com_CloseNew.png",
     .boxes = {{36, {}}, {42, {"738 445 806 513"}}},
     .popInSound = true},
    // The booster advice pops in its action button at 0.3 s and its cross at 0.4 s.
    {.popup = "KQBoosterAdvicePopup",
     .open = opening<KQBoosterAdvicePopup>(1000, TapLayer::Callback{}),
     .dimmers = {{6, {}}, {12, {"85"}}, {24, {"255"}}},
     .picture = "Sc9Pop_GreenBTN.png",
     .boxes = {{18, {}}, {24, {"440 152 696 250"}}},
     .popInSound = true},
    {.popup = "KQBoosterAdvicePopupCross",
     .open = opening<KQBoosterAdvicePopup>(1000, TapLayer::Callback{}),
     .dimmers = {},
     .picture = "UI_Com_CloseNew.png",
     .boxes = {{24, {}}, {30, {"748 470 816 538"}}},
     .popInSound = true},
    // The level start pops in its stars at 0.3 s, its first booster slot at 0.8 s, Upgrade at 0.9 s and Play at
    // 1.0 s.
    {.popup = "LevelStartPlay",
     .open = opening<LevelStart>(1000),
     .dimmers = {},
     .picture = "Sc9Pop_GreenBTN.png",
     .boxes = {{59, {}}, {60, {"679 106 679 106"}}, {66, {"568 63 790 149"}}},
     .popInSound = true},
    {.popup = "LevelStartStars",
     .open = opening<LevelStart>(1000),
     .dimmers = {},
     .picture = "LSLvlStarBackNw.png",
     .boxes = {{18, {}}, {24, {"404 416 500 512", "510 421 622 533", "632 416 728 512"}}},
     .popInSound = true},
    {.popup = "LevelStartSlots",
     .open = opening<LevelStart>(1000),
     .dimmers = {},
     .picture = "NWKQ2_LSBoostIconPanel.png",
     .boxes = {{47, {}}, {48, {"457 206 457 206"}}, {54, {"416 165 498 247"}}},
     .popInSound = true},
    {.popup = "LevelStartUpgrade",
     .open = opening<LevelStart>(1000),
     .dimmers = {},
     .picture = "Sc9Pop_BlueBTN.png",
     .boxes = {{53, {}}, {54, {"453 106 453 106"}}, {60, {"353 63 553 149"}}},
     .popInSound = true},
    // The dimmer comes in with the backdrop that covers it, in 0.2 s from the first frame.
    {.popup = "KQWorldPopup",
     .open = opening<KQWorldPopup>(999),
     .dimmers = {{1, {"21"}}, {6, {"128"}}, {12, {"255"}}},
     .popInSound = true},
    // A screen dimmed at once; only its close and play buttons grow in, from 0.25 s.
    {.popup = "MiniGame_StartPopup",
     .open = opening<MiniGame_StartPopup>(999),
     .dimmers = {{1, {"250"}}, {30, {"250"}}},
     .picture = "MGS_Close.png",
     .boxes = {{15, {}}, {21, {"841 478 909 546"}}}},
    // The offer of a free pack for a video opens on a screen that is already dimmed, without a sound; its cross comes last,
    // at 0.8 s.
    {.popup = "KQShortOnAutoWatchAd",
     .open =
         [](Node* screen) -> Popup* {
             auto* popup = openPopup<KQShortOnAutoWatchAd>(screen, 10000);
             popup->KQPopupEnter(true);
             return popup;
         },
     .dimmers = {{1, {"255"}}},
     .picture = "UI_Com_CloseNew.png",
     .boxes = {{47, {}}, {49, {"766 556 778 568"}}}},
    // These stand as built from their first frame.
    {.popup = "TRM_StartPopup",
     .open = opening<TRM_StartPopup>(999),
     .dimmers = {{1, {"255"}}},
     .picture = "Sc9Pop_BG.png",
     .boxes = {{1, {"343 52 787 556"}}}},
    {.popup = "DeleteCnfrm",
     .open = opening<DeleteCnfrm>(999),
     .dimmers = {{1, {"255"}}},
     .picture = "Sc9Pop_BG.png",
     .boxes = {{1, {"332 156 804 534"}}}},
    {.popup = "DownloadAsk",
     .open =
         [](Node* screen) -> Popup* {
             auto* popup = openPopup<DownloadAsk>(screen, 999);
             popup->setSelectedWorld(2);
             return popup;
         },
     .dimmers = {{1, {"255"}}},
     .picture = "Sc9Pop_BG.png",
     .boxes = {{1, {"332 171 804 527"}}},
     // Closed, it is gone from the next frame.
     .closingDimmers = {{1, {}}},
     .closingBoxes = {{1, {}}}},
    // Its waiting overlay dims what it covers at once.
    {.popup = "FB_MailBox",
     .open = opening<FB_MailBox>(999),
     .dimmers = {{1, {"255", "200"}}},
     .picture = "Sc9Pop_BG.png",
     .boxes = {{1, {"253 36 883 541"}}}},
    // The events' guides and chests, and the mini game's ends and gifts, dim as they open, each as far as its own.
    {.popup = "EventGuide",
     .open = opening<EventGuide>(100, std::vector<EventGuide::Picture>{}, std::vector<EventGuide::Arrow>{}),
     .dimmers = {{1, {"220"}}, {30, {"220"}}}},
    {.popup = "RollDiceChest",
     .open = opening<RollDiceChest>(100, std::vector<Gift>{}),
     .dimmers = {{1, {"220"}}, {30, {"220"}}}},
    // The first win opens its gift over it at once.
    {.popup = "MiniGame_CompletePopup",
     .open = opening<MiniGame_CompletePopup>(10000),
     .dimmers = {{1, {"250", "250"}}, {30, {"250", "250"}}}},
    {.popup = "MiniGame_FailedPopup",
     .open = opening<MiniGame_FailedPopup>(10000),
     .dimmers = {{1, {"250"}}, {30, {"250"}}}},
    {.popup = "MiniGameGiftReveal",
     .open = opening<MiniGameGiftReveal>(100, 1),
     .dimmers = {{1, {"250"}}, {30, {"250"}}}},
    {.popup = "SignatureDish_Welcome",
     .open = opening<SignatureDish_Welcome>(100),
     .dimmers = {{1, {"250"}}, {30, {"250"}}}},
    // During the map's lesson the signature dish opens under its explanation.
    {.popup = "SignatureDish_PopupUnderItsLesson",
     .open =
         [](Node* screen) -> Popup* {
             setHintAvailable(true);
             auto* popup = openPopup<SignatureDish_Popup>(screen, 999);
             setHintAvailable(false);
             return popup;
         },
     .dimmers = {{1, {"250", "250"}}, {30, {"250", "250"}}}},
    // Each of the mini game's rules dims the play from nothing in 0.2 s.
    {.popup = "MiniGameTutorial",
     .open = opening<MiniGameTutorial>(70),
     .dimmers = {{1, {"21"}}, {6, {"125"}}, {12, {"250"}}, {30, {"250"}}}},
    // The offer of a decor design grows from nothing in 0.4 s, dimmer and all, without a sound, and shrinks away the
    // same way.
    {.popup = "DecorPurchasePopup",
     .open = opening<DecorPurchasePopup>(10, 0, 1, TapLayer::Callback{}, TapLayer::Callback{}),
     .dimmers = {{1, {"255"}}, {24, {"255"}}},
     .picture = kDimmer,
     .boxes = {{1, {"521 293 615 347"}}, {12, {"0 0 1136 640"}}, {24, {"-568 -320 1704 960"}}},
     .closingDimmers = {{12, {"255"}}},
     .closingBoxes = {{12, {"0 0 1136 640"}}, {24, {}}}},
    // The shop's popups wait 0.1 s and dim over 0.3 s; the last of their parts, mostly the cross, pops in at a delay
    // of each one's own.
    {.popup = "KQShopScreen",
     .open =
         [](Node* screen) -> Popup* {
             auto* popup = openPopup<KQShopScreen>(screen, 999);
             popup->KQPopupEnter(1);
             return popup;
         },
     .dimmers = kShopDim,
     .picture = "UI_Com_CloseNew.png",
     .boxes = {{29, {}}, {31, {"1091 599 1103 611"}}},
     .popInSound = true},
    {.popup = "KQShortOnDiamond",
     .open = opening<KQShortOnDiamond>(10000),
     .dimmers = kShopDim,
     .picture = "UI_Com_CloseNew.png",
     .boxes = {{53, {}}, {55, {"766 516 778 528"}}},
     .popInSound = true},
    {.popup = "KQDailyChallange",
     .open = opening<KQDailyChallange>(999),
     .dimmers = kShopDim,
     .picture = "UI_Com_CloseNew.png",
     .boxes = {{47, {}}, {49, {"996 538 1008 550"}}},
     .popInSound = true},
    {.popup = "KQHeartShop",
     .open = opening<KQHeartShop>(999),
     .dimmers = kShopDim,
     .picture = "UI_Com_CloseNew.png",
     .boxes = {{47, {}}, {49, {"940 540 952 552"}}},
     .popInSound = true},
    {.popup = "KQHappinessGoal",
     .open = opening<KQHappinessGoal>(999),
     .dimmers = kShopDim,
     .picture = "UI_Com_CloseNew.png",
     .boxes = {{41, {}}, {43, {"921 577 933 589"}}},
     .popInSound = true},
    {.popup = "KQSpinWheel",
     .open = opening<KQSpinWheel>(999),
     .dimmers = kShopDim,
     .picture = "UI_Com_CloseNew.png",
     .boxes = {{35, {}}, {37, {"1075 578 1087 590"}}},
     .popInSound = true},
    {.popup = "KQMysteryBox",
     .open = opening<KQMysteryBox>(999),
     .dimmers = kShopDim,
     .picture = "UI_Com_CloseNew.png",
     .boxes = {{41, {}}, {43, {"780 562 792 574"}}},
     .popInSound = true},
    // Its cross stands far off the screen; the claim is the last to come, with the video.
    {.popup = "KQDiamondRewardPopup",
     .open =
         [](Node* screen) -> Popup* {
             auto* popup = openPopup<KQDiamondRewardPopup>(screen, 999);
             popup->KQPopupEnter(true, 2);
             return popup;
         },
     .dimmers = kShopDim,
     .picture = "MGS_VideoBtn_Ad.png",
     .boxes = {{35, {}}, {37, {"657 230 665 237"}}},
     .popInSound = true},
    {.popup = "KQRateUS",
     .open = opening<KQRateUS>(999),
     .dimmers = kShopDim,
     .picture = "UI_Com_CloseNew.png",
     .boxes = {{47, {}}, {49, {"837 500 849 512"}}},
     .popInSound = true},
    // No cross: OK is the last, at 0.5 s.
    {.popup = "KQWelComeReward",
     .open = opening<KQWelComeReward>(999),
     .dimmers = kShopDim,
     .picture = "Sc9Pop_GreenBTN.png",
     .boxes = {{29, {}}, {31, {"547 182 589 198"}}},
     .popInSound = true},
    {.popup = "KQLollipopNowStore",
     .open = opening<KQLollipopNowStore>(100, Popup::Callback{}),
     .dimmers = kShopDim,
     .picture = "UI_Com_CloseNew.png",
     .boxes = {{47, {}}, {49, {"766 486 778 498"}}},
     .popInSound = true},
    {.popup = "KQNotEnoughKeys",
     .open =
         [](Node* screen) -> Popup* {
             auto* popup = openPopup<KQNotEnoughKeys>(screen, 10000);
             popup->KQPopupEnter(2, 10, false);
             return popup;
         },
     .dimmers = kShopDim,
     .picture = "UI_Com_CloseNew.png",
     .boxes = {{41, {}}, {43, {"779 566 791 578"}}},
     .popInSound = true},
};

// Where a prompt's words stand once it has come in, and how large they are asked to be before they shrink to fit.
struct Words {
    const char* popup;
    std::function<Popup*(Node* screen)> open;
    const char* text;
    Rect box;
    float fontSize;
};

void PrintTo(const Words& words, std::ostream* out) {
    *out << words.popup;
}

using PromptWords = OnAnEmptyStage<Words>;

TEST_P(PromptWords, StandInTheirBox) {
    const Words& words = GetParam();
    words.open(director().mainLayer());
    play("wait 1");
    const Label* label = playtest::findLabel(words.text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->worldBox(), words.box);
    EXPECT_EQ(label->style().fontSize, words.fontSize);
}

const Words kWords[] = {
    {"KQSetting_Privacy", opening<KQSetting>(999), "Privacy Policy", {{378, 41.5f}, {144, 25}}, 20},
    {"KQExitGame", opening<KQExitGame>(1000), "Sure You Wanna Quit?", {{383, 305}, {370, 110}}, 50},
    {"KQUpdateAppPopup",
     opening<KQUpdateAppPopup>(999),
     "A New Version Of The App Is Available. Please Update The App From The Store!",
     {{380.5f, 288}, {375, 120}},
     60},
    {"KQFindJob",
     opening<KQFindJob>(10000),
     "No Job Available. Watch out For Extra Shift!",
     {{390.5f, 193}, {355, 100}},
     37},
};

INSTANTIATE_TEST_SUITE_P(Each, PromptWords, testing::ValuesIn(kWords),
                         [](const auto& info) { return std::string(info.param.popup); });

INSTANTIATE_TEST_SUITE_P(Each, PopupEntrances, testing::ValuesIn(kEntrances),
                         [](const auto& info) { return std::string(info.param.popup); });

// The support group's title pops in a tenth of a second after its plate.
TEST(PopupTitles, ComeInAfterTheirPlates) {
    playtest::Session session;
    play("launch\n nobonus\n reach 2 5\n stage");
    openPopup<SupportScreen>(director().mainLayer(), 100);
    const auto titleShows = [] { return std::ranges::count(playtest::texts(), "Support") > 0; };
    for (int frame = 1; frame <= 24; ++frame) {
        playtest::wait(kFrame);
        if (frame < 19) continue;
        EXPECT_THAT(playtest::boxesOf("Sc9Pop_Title.png"), testing::SizeIs(1)) << "the plate, frame " << frame;
        EXPECT_FALSE(titleShows()) << "frame " << frame;
    }
    playtest::wait(kFrame);
    EXPECT_TRUE(titleShows());
}

}  // namespace
