#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/audio/audio.h"
#include "engine/scene/director.h"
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
#include "meta/settings/settings_popup.h"
#include "meta/world_popup.h"
#include "online/popups/data_deletion.h"
#include "online/popups/download_popups.h"
#include "online/popups/support_screen.h"
#include "online/teams/mail_box.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "shop/rewards/free_pack.h"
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

class PopupEntrances : public testing::TestWithParam<Entrance> {
protected:
    void SetUp() override { play("launch\n nobonus\n reach 2 5\n stage"); }

    playtest::Session session_;
};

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
const Entrance kEntrances[] = {
    // The settings and the support group wait 0.2 s, then dim over 0.4 s.
    {.popup = "KQSetting",
     .open = opening<KQSetting>(999),
     .dimmers = {{12, {}}, {13, {"11"}}, {24, {"128"}}, {36, {"255"}}},
     .popInSound = true},
    {.popup = "SupportScreen",
     .open = opening<SupportScreen>(100),
     .dimmers = {{12, {}}, {13, {"11"}}, {24, {"128"}}, {36, {"255"}}},
     .popInSound = true},
    // Opened over a dimmed level start, it goes on from there after 0.1 s; its first booster pops in to 84 points
    // from 0.4 s.
    {.popup = "KQCongratsPopup",
     .open = opening<KQCongratsPopup>(1000),
     .dimmers = {{1, {"200"}}, {6, {"200"}}, {12, {"218"}}, {24, {"255"}}},
     .picture = "BoosterIconBig3.png",
     .boxes = {{24, {}}, {30, {"406 208 490 292"}}, {39, {"406 208 490 292"}}},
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
     .boxes = {{59, {}}, {60, {"672 100 672 100"}}, {66, {"572 57 772 143"}}},
     .popInSound = true},
    {.popup = "LevelStartStars",
     .open = opening<LevelStart>(1000),
     .dimmers = {},
     .picture = "LSLvlStarBackNw.png",
     .boxes = {{18, {}}, {24, {"404 409 500 505", "510 414 622 526", "632 409 728 505"}}},
     .popInSound = true},
    {.popup = "LevelStartSlots",
     .open = opening<LevelStart>(1000),
     .dimmers = {},
     .picture = "NWKQ2_LSBoostIconPanel.png",
     .boxes = {{47, {}}, {48, {"458 204 458 204"}}, {54, {"417 163 499 245"}}},
     .popInSound = true},
    {.popup = "LevelStartUpgrade",
     .open = opening<LevelStart>(1000),
     .dimmers = {},
     .picture = "Sc9Pop_BlueBTN.png",
     .boxes = {{53, {}}, {54, {"460 100 460 100"}}, {60, {"360 57 560 143"}}},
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
     .boxes = {{15, {}}, {21, {"861 488 929 556"}}}},
    // The offer of a free pack for a video opens on a screen that is already dimmed.
    {.popup = "KQShortOnAutoWatchAd",
     .open =
         [](Node* screen) -> Popup* {
             auto* popup = openPopup<KQShortOnAutoWatchAd>(screen, 10000);
             popup->KQPopupEnter(true);
             return popup;
         },
     .dimmers = {{1, {"255"}}}},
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
     .boxes = {{1, {"322 171 814 527"}}},
     // Closed, it is gone from the next frame.
     .closingDimmers = {{1, {}}},
     .closingBoxes = {{1, {}}}},
    // Its waiting overlay dims what it covers at once.
    {.popup = "FB_MailBox",
     .open = opening<FB_MailBox>(999),
     .dimmers = {{1, {"255", "200"}}},
     .picture = "Sc9Pop_BG.png",
     .boxes = {{1, {"253 36 883 551"}}}},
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
};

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
