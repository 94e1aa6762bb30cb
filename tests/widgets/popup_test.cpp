/*
 * Opens a small popup over a screen and drives it with taps, back keys and passing time. The popup
 * counts its purchases and video rewards, and the screen counts the input that gets through to it,
 * so a test can tell an ignored tap from one that leaked below. The last tests compare what the
 * wallet has stored with what its displays show.
 */
#include "widgets/popup.h"

#include "engine/scene/input.h"
#include "engine/ui/edit_box.h"
#include "state/hint_gate.h"
#include "state/stored.h"
#include "state/wallet.h"
#include "support/engine_test.h"
#include "widgets/reward_effects.h"

using namespace engine;

namespace {

constexpr Vec2 kBuy{400, 200};
constexpr Vec2 kCross{700, 500};
constexpr int kBuyIdentity = 7;

class Offer : public Popup {
public:
    int bought = 0;
    int videos = 0;

protected:
    void init() override {
        auto* buy = button("Buy", kBuy, {}, [this] { ++bought; }, {.identity = kBuyIdentity});
        auto* cross = closeButton(kCross, {}, {.identity = 0});
        cross->setSize({60, 60});
        onVideoReward("OfferVideo", [this] { ++videos; });
        // Both buttons come in over half a second; the tests wait for that before they expect an
        // answer.
        enter({{0.5f, {buy, cross}}});
    }
};

class PopupTest : public EngineTest {
protected:
    PopupTest() : screen(show()) {
        screen->listen({.ended = [this](const Touch&) { ++inputsBelow; }});
        screen->onBackKey([this] { return ++inputsBelow; });
        offer = openPopup<Offer>(screen, 1);
    }
    // Runs even when an assertion ends a test early, so a closed gate does not carry over to the
    // next test.
    ~PopupTest() override { openHintGate(); }

    Node* screen;
    // Turns false once the popup is gone, which is how the tests see that it closed.
    Handle<Offer> offer;
    int inputsBelow = 0;
};

TEST_F(PopupTest, TakesOneTapAtATimeAndNoneDuringItsEntrance) {
    // Still within the entrance of 0.5 seconds: the tap must be dropped, not kept for later.
    runSeconds(0.4);
    tapAt(kBuy);
    runSeconds(1);
    EXPECT_EQ(offer->bought, 0);

    tapAt(kBuy);
    tapAt(kBuy);
    // Comes while the first tap is being answered, so the popup must still be there afterwards,
    // with one purchase.
    tapAt(kCross);
    runSeconds(1);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->bought, 1);
    EXPECT_EQ(inputsBelow, 0);
}

TEST_F(PopupTest, ADragThatEndsOnAButtonDoesNotPressIt) {
    runSeconds(1);
    input().touchBegan({100, 100});
    input().touchEnded(kBuy);
    runSeconds(1);
    EXPECT_EQ(offer->bought, 0);
}

// With the gate closed for identity 7, the cross and the back key do nothing and only the buy
// button answers. Once the gate is open, the same back key closes the popup.
TEST_F(PopupTest, AHintLetsOnlyItsTargetAnswerAndHoldsTheBackKey) {
    runSeconds(1);
    closeHintGate(1);
    setHintIdentity(kBuyIdentity);
    tapAt(kCross);
    input().backKey();
    tapAt(kBuy);
    runSeconds(1);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->bought, 1);

    openHintGate();
    input().backKey();
    runSeconds(1);
    EXPECT_FALSE(offer);
    EXPECT_EQ(inputsBelow, 0);
}

TEST_F(PopupTest, TheBackKeyClosesItAtTheFirstPressWhileAFieldHasTheFocus) {
    runSeconds(1);
    auto* field = offer->content()->addChild(make<EditBox>(EditBoxOptions{.size = {200, 40}}));
    field->focus();
    ASSERT_TRUE(field->hasFocus());
    input().backKey();
    runSeconds(1);
    EXPECT_FALSE(offer);
    EXPECT_EQ(inputsBelow, 0);
}

TEST_F(PopupTest, AWatchedVideoRewardsOnce) {
    saveBool("OfferVideo", true);
    runSeconds(2);
    EXPECT_EQ(offer->videos, 1);
}

// The store has a reward at once; the wallet's displays count it as it lands, whatever becomes of its popup.
TEST_F(PopupTest, ARewardIsStoredAtOnceAndShownWhenItLandsEvenWithoutItsPopupAndScene) {
    DiamondAddEffect(offer->content(), offer, 3);
    EXPECT_EQ(getDiamond(), 3);
    // A new scene replaces the old one while the reward is in flight. It lands between 0.6 and 0.8
    // seconds all the same.
    show();
    runSeconds(0.6);
    EXPECT_EQ(shownDiamonds(), 0);
    runSeconds(0.2);
    EXPECT_EQ(shownDiamonds(), 3);
    EXPECT_EQ(getDiamond(), 3);
}

TEST_F(PopupTest, ACreditHeldForItsFlightIsShownWhenItsHolderGoesAndHoldsBackOnlyWhatItAdded) {
    saveInt("HGameHearts", 4);
    {
        const Unshown coins = creditCoins(25);
        // Hearts go from 4 to 5, not to 7, so only 1 was added. The display holds back that 1 and
        // shows 4; holding back all 3 would show 2.
        const Unshown hearts = creditHearts(3);
        EXPECT_EQ(getCoin(), 25);
        EXPECT_EQ(shownCoins(), 0);
        EXPECT_EQ(getHearts(), 5);
        EXPECT_EQ(shownHearts(), 4);
    }
    EXPECT_EQ(shownCoins(), 25);
    EXPECT_EQ(shownHearts(), 5);
}

}  // namespace
