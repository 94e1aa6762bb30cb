// The events' reward popups, followed frame by frame on an empty screen.
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/scene/director.h"
#include "events/mini_game/gift_reveal.h"
#include "events/reward_popup.h"
#include "events/roll_dice/dice_chest.h"
#include "playtest/driver.h"
#include "playtest/script.h"

using namespace engine;
using namespace playtest;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

namespace {

constexpr double kFrame = 1.0 / 60;
// The box opens 1.2 s in and spreads its cards 1 s later, over 0.4 s.
constexpr int kCardsLeave = 132;
constexpr int kCardsLand = kCardsLeave + 24;

// Five gifts whose cards have pictures of their own, so that each card can be followed.
const Gift kGifts[] = {{kGiftMoreCustomers, 1},
                       {kGiftDiamonds, 5},
                       {kGiftUnlimitedHearts, 30},
                       {kGiftInstantCook, 1},
                       {kGiftExtraTime, 1}};

struct Spread {
    int cards;
    Lines places;  // Where each card lands, in the order of the gifts.
};

void PrintTo(const Spread& spread, std::ostream* out) {
    *out << spread.cards << " cards";
}

template <class Param>
class OnAnEmptyScreen : public testing::TestWithParam<Param> {
protected:
    void SetUp() override { play("launch\n nobonus\n reach 2 5\n stage"); }

    Session session_;
};

class RewardCards : public OnAnEmptyScreen<Spread> {};

TEST_P(RewardCards, GrowOutOfTheBoxToTheirPlaces) {
    const Spread& spread = GetParam();
    SignatureDish_GiftPopup::open(director().mainLayer(),
                                  EarnedGifts({std::begin(kGifts), std::begin(kGifts) + spread.cards}));
    for (int frame = 1; frame <= kCardsLeave; ++frame) playtest::wait(kFrame);
    for (int card = 0; card < spread.cards; ++card) {
        EXPECT_THAT(placesOf(DBGetGiftImage(kGifts[card].type)), ElementsAre()) << "card " << card;
    }
    for (int frame = kCardsLeave + 1; frame <= kCardsLand; ++frame) playtest::wait(kFrame);
    for (int card = 0; card < spread.cards; ++card) {
        EXPECT_THAT(placesOf(DBGetGiftImage(kGifts[card].type)), ElementsAre(spread.places[card])) << "card " << card;
    }
}

const Spread kSpreads[] = {
    {1, {"571 490 z=2"}},
    {2, {"691 460 z=2", "451 460 z=2"}},
    // The middle card of three or five stands highest, just under the title.
    {3, {"751 465 z=2", "571 522 z=2", "391 465 z=2"}},
    {5, {"851 350 z=2", "751 435 z=2", "571 522 z=2", "391 435 z=2", "291 350 z=2"}},
};

INSTANTIATE_TEST_SUITE_P(Each, RewardCards, testing::ValuesIn(kSpreads),
                         [](const auto& info) { return std::to_string(info.param.cards) + "Cards"; });

// The mini game's gifts open the same box, a little quicker; the first four are counted as they show, and only the
// last one's rewards fly to the wallet.
struct MiniGameGift {
    int gift;
    const char* reward;
    int copiesAsItLands;  // The reward at its place, and one flying to the wallet when it does.
};

void PrintTo(const MiniGameGift& gift, std::ostream* out) {
    *out << "gift " << gift.gift;
}

class MiniGameGifts : public OnAnEmptyScreen<MiniGameGift> {};

TEST_P(MiniGameGifts, FollowTheirOwnTimingFrameByFrame) {
    constexpr int kOpens = 60;
    constexpr int kSparkleRisen = kOpens + 18;
    const MiniGameGift& gift = GetParam();
    openPopup<MiniGameGiftReveal>(director().mainLayer(), 100, kNoTag, gift.gift);
    for (int frame = 1; frame <= kSparkleRisen; ++frame) playtest::wait(kFrame);
    EXPECT_THAT(emittersOf("GiftOpenPart1.plist"), ElementsAre("571 394 z=4 scale=1.00 turn=0 stopped"));
    // The rewards have landed a frame before.
    playtest::wait(2 * kFrame);
    EXPECT_EQ(std::ranges::count(images(), gift.reward), gift.copiesAsItLands);

    // It goes at once, 5.4 s after it opened.
    constexpr int kGoes = 324;
    for (int frame = kSparkleRisen + 3; frame <= kGoes; ++frame) playtest::wait(kFrame);
    EXPECT_THAT(opacitiesOf("Complete_PopupBg.png"), ElementsAre());
}

const MiniGameGift kMiniGameGifts[] = {{1, "AEGift_Candy.png", 1}, {5, "AEGift_InfinityHeart.png", 2}};

INSTANTIATE_TEST_SUITE_P(Each, MiniGameGifts, testing::ValuesIn(kMiniGameGifts),
                         [](const auto& info) { return "Gift" + std::to_string(info.param.gift); });

// The dice board's chest shows a moment before its key turns, and its Collect squashes under the finger and is gone
// 0.2 s later.
TEST(DiceChest, TurnsItsKeyAndTakesTheTap) {
    Session session;
    play("launch\n nobonus\n reach 7 1\n stage");
    openPopup<RollDiceChest>(director().mainLayer(), 100, kNoTag, std::vector<Gift>{{kGiftMoreCustomers, 1}});
    playtest::wait(kFrame);
    EXPECT_THAT(figuresOf("EventChest.skel"), ElementsAre("568 130 z=0 scale=1.00 turn=0"));
    for (int frame = 2; frame <= 7; ++frame) playtest::wait(kFrame);
    EXPECT_THAT(figuresOf("EventChest.skel"), ElementsAre("568 130 z=0 scale=1.00 turn=0 1=KeyAnimation"));

    playtest::wait(4);
    tap({568, 70}, 0);
    for (int frame = 1; frame <= 6; ++frame) playtest::wait(kFrame);
    EXPECT_THAT(sizesOf("Sc9Pop_GreenBTN.png"), ElementsAre("261 83")) << "squashed to 1.15 by 0.85";
    for (int frame = 7; frame <= 12; ++frame) playtest::wait(kFrame);
    EXPECT_THAT(sizesOf("Sc9Pop_GreenBTN.png"), ElementsAre());
}

}  // namespace
