/*
 * Credits the reward while building the popup, then lets Claim or a video play the flights. paid_
 * holds the part credited but not yet shown, which Claim releases as the item flies. A video
 * credits the same sum again through creditItemWithFlight and leaves the popup open.
 */
#include "shop/rewards/diamond_reward_popup.h"

#include "engine/core/random.h"
#include "shop/shop_parts.h"
#include "state/wallet.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

constexpr const char* kVideo = "KQDiamondRewardPopup1";
constexpr Color kWatchEdge{0, 74, 122};
constexpr TextLook kHeadingLook{.font = kFontDisplay, .size = 45, .box = {260, 45}, .outline = {{227, 24, 79}, 4}};

}  // namespace

int KQDiamondRewardPopup::drawDiamondAmount() {
    return randomInt(2, 3);
}

void KQDiamondRewardPopup::KQPopupEnter(bool diamonds, int amount) {
    auto* back = panel({568, 346}, {472, 361});
    auto* heading = addTitleBar(content(), phrase("REWARD"), {568, 483}, {}, kHeadingLook).bar;
    auto* icon = picture(diamonds ? "KQSOD_Diamond.png" : "KQSOD_Coin.png", {568, 392});
    addAmountTag(icon, amount, 42);
    auto* message =
        label(phrase("Please collect the Reward"), {566, 307}, {.size = 40, .box = {371, 70}, .color = kDarkInk});
    CommonCDPanel::addTo(this);

    // Diamonds are multiplied by the offer factor, coins are paid as given; the video below pays
    // this same figure.
    const int paid = diamonds ? amount * kDiamondOfferFactor : amount;
    const int item = diamonds ? kItemDiamonds : kItemCoins;
    // Credited before any tap, so the reward does not hang on Claim being pressed.
    paid_ = creditItem(item, paid);

    // The reward leaves for the wallet a little after the tap, and the popup closes once it has nearly landed.
    constexpr float kClaimSeconds = 0.4f;
    // With the 0.4 seconds before the flight, the popup starts to close about 1.3 seconds after
    // the tap.
    constexpr float kLeavesSeconds = 0.9f;
    const auto claimAndLeave = [this, icon, item] {
        flyItem(icon, this, item);
        paid_.showAfter(kCreditDelay);
        lockThen(kLeavesSeconds, [this] { close(); });
    };
    auto* claim = button(phrase("Claim"), {468, 233}, {.size = {192, 73}, .fontSize = 36}, claimAndLeave,
                         {.delay = kClaimSeconds});
    setBackButton(claim);
    auto* watch =
        addVideoButton(content(), format("%s & %s", MultiLanguage("Claim"), MultiLanguage("Watch")), {668, 233},
                       {.color = ButtonColor::Blue, .size = {192, 73}, .fontSize = 24, .outline = kWatchEdge}, kVideo);
    // Copies of icon, item and paid are captured, since this runs after KQPopupEnter has returned.
    onVideoReward(kVideo, [=, this] {
        creditItemWithFlight(icon, this, item, paid);
        lockFor(0.5f);
    });
    enter({{0.1f, {back}}, {0.3f, {heading}}, {0.4f, {icon}}, {0.5f, {message}}, {0.6f, {claim, watch}}},
          {.buttonsTakeTapsPoppingIn = true});
    // The entrance holds taps a tenth longer than its last pop-in, for the cross that this popup keeps off the screen.
    lockFor(0.7f);
}
