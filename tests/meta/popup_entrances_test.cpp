#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "engine/scene/director.h"
#include "events/event_guide.h"
#include "events/mini_game/gift_reveal.h"
#include "events/mini_game/result_popups.h"
#include "events/mini_game/start_popup.h"
#include "events/mini_game/talking_tutorial.h"
#include "events/roll_dice/dice_chest.h"
#include "events/signature_dish/dish_help.h"
#include "events/tournament/tournament_start.h"
#include "level/screens/congrats_popup.h"
#include "meta/settings/settings_popup.h"
#include "meta/world_popup.h"
#include "online/popups/data_deletion.h"
#include "online/popups/support_screen.h"
#include "online/teams/mail_box.h"
#include "playtest/driver.h"
#include "playtest/script.h"

using namespace engine;
using playtest::play;
using testing::ElementsAreArray;
using Lines = std::vector<std::string>;

namespace {

constexpr const char* kDimmer = "Complete_PopupBg.png";
constexpr double kFrame = 1.0 / 60;

// What is on show of a popup on the frames after it opens on an empty screen: the opacity of each dimmer, and where
// one of its pictures is drawn.
struct Entrance {
    const char* popup;
    std::function<void(Node* screen)> open;
    std::map<int, Lines> dimmers;
    const char* picture = nullptr;
    std::map<int, Lines> boxes = {};
};

void PrintTo(const Entrance& entrance, std::ostream* out) {
    *out << entrance.popup;
}

template <class T, class... Args>
std::function<void(Node*)> opening(int z, Args... args) {
    return [=](Node* screen) { openPopup<T>(screen, z, kNoTag, args...); };
}

class PopupEntrances : public testing::TestWithParam<Entrance> {
protected:
    void SetUp() override { play("launch\n nobonus\n reach 2 5\n stage"); }

    playtest::Session session_;
};

TEST_P(PopupEntrances, FollowTheirOwnTimingFrameByFrame) {
    const Entrance& entrance = GetParam();
    entrance.open(director().mainLayer());
    int last = 0;
    for (const auto& [frame, _] : entrance.dimmers) last = std::max(last, frame);
    for (const auto& [frame, _] : entrance.boxes) last = std::max(last, frame);
    for (int frame = 1; frame <= last; ++frame) {
        playtest::wait(kFrame);
        if (auto it = entrance.dimmers.find(frame); it != entrance.dimmers.end()) {
            EXPECT_THAT(playtest::opacitiesOf(kDimmer), ElementsAreArray(it->second)) << "frame " << frame;
        }
        if (auto it = entrance.boxes.find(frame); it != entrance.boxes.end()) {
            EXPECT_THAT(playtest::boxesOf(entrance.picture), ElementsAreArray(it->second)) << "frame " << frame;
        }
    }
}

// A dimmer at opacity 0 is not on show.
const Entrance kEntrances[] = {
    // The settings and the support group wait 0.2 s, then dim over 0.4 s.
    {"KQSetting", opening<KQSetting>(999), {{12, {}}, {13, {"11"}}, {24, {"128"}}, {36, {"255"}}}},
    {"SupportScreen", opening<SupportScreen>(100), {{12, {}}, {13, {"11"}}, {24, {"128"}}, {36, {"255"}}}},
    // Opened over a dimmed level start, it goes on from there after 0.1 s.
    {"KQCongratsPopup", opening<KQCongratsPopup>(1000), {{1, {"200"}}, {6, {"200"}}, {12, {"218"}}, {24, {"255"}}}},
    // The dimmer comes in with the backdrop that covers it, in 0.2 s from the first frame.
    {"KQWorldPopup", opening<KQWorldPopup>(999), {{1, {"21"}}, {6, {"128"}}, {12, {"255"}}}},
    // A screen dimmed at once; only its close and play buttons grow in, from 0.25 s.
    {"MiniGame_StartPopup",
     opening<MiniGame_StartPopup>(999),
     {{1, {"250"}}, {30, {"250"}}},
     "MGS_Close.png",
     {{15, {}}, {21, {"861 488 929 556"}}}},
    // These stand as built from their first frame.
    {"TRM_StartPopup", opening<TRM_StartPopup>(999), {{1, {"255"}}}, "Sc9Pop_BG.png", {{1, {"343 52 787 556"}}}},
    {"DeleteCnfrm", opening<DeleteCnfrm>(999), {{1, {"255"}}}, "Sc9Pop_BG.png", {{1, {"332 156 804 534"}}}},
    // Its waiting overlay dims what it covers at once.
    {"FB_MailBox", opening<FB_MailBox>(999), {{1, {"255", "200"}}}, "Sc9Pop_BG.png", {{1, {"253 36 883 551"}}}},
    // The events' guides and chests, and the mini game's ends and gifts, dim as they open, each as far as its own.
    {"EventGuide",
     opening<EventGuide>(100, std::vector<EventGuide::Picture>{}, std::vector<EventGuide::Arrow>{}),
     {{1, {"220"}}, {30, {"220"}}}},
    {"RollDiceChest", opening<RollDiceChest>(100, std::vector<Gift>{}), {{1, {"220"}}, {30, {"220"}}}},
    // The first win opens its gift over it at once.
    {"MiniGame_CompletePopup", opening<MiniGame_CompletePopup>(10000), {{1, {"250", "250"}}, {30, {"250", "250"}}}},
    {"MiniGame_FailedPopup", opening<MiniGame_FailedPopup>(10000), {{1, {"250"}}, {30, {"250"}}}},
    {"MiniGameGiftReveal", opening<MiniGameGiftReveal>(100, 1), {{1, {"250"}}, {30, {"250"}}}},
    {"SignatureDish_Welcome", opening<SignatureDish_Welcome>(100), {{1, {"250"}}, {30, {"250"}}}},
    // Each of the mini game's rules dims the play from nothing in 0.2 s.
    {"MiniGameTutorial", opening<MiniGameTutorial>(70), {{1, {"21"}}, {6, {"125"}}, {12, {"250"}}, {30, {"250"}}}},
};

INSTANTIATE_TEST_SUITE_P(Each, PopupEntrances, testing::ValuesIn(kEntrances),
                         [](const auto& info) { return std::string(info.param.popup); });

}  // namespace
