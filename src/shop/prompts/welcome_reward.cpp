/*
 * Shows the reward and, on OK, plays a heart's flight before closing; it credits nothing itself.
 */
#include "shop/prompts/welcome_reward.h"

#include "widgets/reward_effects.h"

using namespace engine;

void KQWelComeReward::init() {
    auto* back = panel({569, 297}, {494, 356});
    auto* inner = panel({568, 341}, {249, 178}, "Sc9Pop_BG4.png");
    auto* heart = picture("KQ_WR_Heart.png", {571, 358});
    auto* smallHeart = picture("KQ_WR_HeartSmall.png", {630, 274});
    auto* duration = label(phrase("1 Hour"), {540, 268}, {.size = 38, .box = {130, 37}, .color = kInk, .bold = true});
    constexpr TextLook kHeadingLook{.font = kFontDisplay, .size = 50, .box = {260, 45}, .outline = {{227, 24, 79}, 4}};
    auto* heading = addTitleBar(content(), phrase("Welcome Reward"), {568, 450}, {548, 126}, kHeadingLook, 30).bar;

    const auto accept = [this, heart] {
        ItemAddEffect(heart, this, "KQNew_UITopPanelHeart.png", {302, 616 + HeightAdjust}, false);
        // The flight is given this popup to run on, so closing waits 0.9 seconds for it, with taps
        // held so that OK cannot start a second one.
        lockThen(0.9f, [this] { close(); });
    };
    auto* ok = button(phrase("OK"), {568, 190}, {.size = {257, 97}, .fontSize = 45, .outline = Color{0, 96, 0}}, accept,
                      {.delay = 0});
    // There is no cross, so the back button stands in for OK and plays the same flight.
    setBackButton(ok);
    enter({{0.1f, {back}}, {0.2f, {heading}}, {0.3f, {inner}}, {0.4f, {heart, smallHeart, duration}}, {0.5f, {ok}}},
          {.buttonsTakeTapsPoppingIn = true});
}
