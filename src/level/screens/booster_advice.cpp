/*
 * Shows the recommended booster with one button that either uses an owned one or buys one for
 * diamonds. init picks the booster and the button's look; a tap runs accept, which makes sure that
 * one is owned, then calls select_ and closes. The caller does the selecting: LevelStart passes a
 * callback that toggles the booster's slot.
 */
#include "level/screens/booster_advice.h"

#include "level/screens/chosen_boosters.h"
#include "state/wallet.h"
#include "widgets/alert.h"
#include "widgets/reward_effects.h"

using namespace engine;

namespace {

constexpr int kDiamondPrice = 35;
// "Use" stands a little under the button's middle.
constexpr ButtonLayout kUseLayout{.text = {0.55f, -2.78f}, .textBox = {250, 55}};
// The price stands right of the middle, with its diamond left of the middle.
constexpr ButtonLayout kPriceLayout{.text = {33.28f, -2.78f}, .textBox = {250, 55}, .icon = {-42.16f, -1.67f}};

}  // namespace

void KQBoosterAdvicePopup::init() {
    const int recommended = RecommendedBooster;
    booster_ = recommended < 0 ? kBoosterNoBurn : recommended;
    // Decides only the button's look; accept counts again when tapped.
    const bool owned = getBoosterCount(booster_) > 0;

    auto* back = panel({568, 349}, {472, 359});
    AdjustScale1(createTPSprite(back, getBoosterImage_UI(booster_, true), {back->width() / 2, 275}), 120);
    auto* text = label(phrase("Finding level hard? This booster might help. Try it now!"), {565.23f, 318.33f},
                       {.size = 40, .box = {380, 114}, .color = kInk, .bold = true});
    action_ = button(
        owned ? phrase("Use") : std::to_string(kDiamondPrice), {568, 201},
        {.size = {257, 97}, .icon = owned ? nullptr : "LCIconDiamond.png", .layout = owned ? kUseLayout : kPriceLayout},
        [this] { accept(); }, {.delay = 0, .hold = 0.3f});
    auto* cross = closeButton({782, 504});

    enter({{0.1f, {back}}, {0.2f, {text}}, {0.3f, {action_}}, {0.4f, {cross}}}, {.buttonsTakeTapsPoppingIn = true});
}

void KQBoosterAdvicePopup::accept() {
    if (getBoosterCount(booster_) < 1) {
        if (getDiamond() < kDiamondPrice) {
            showAlert(this, phrase("You do not have enough diamond to purchase this Booster"));
            return;
        }
        DiamondDeductEffect(action_, this, kDiamondPrice);
        // Has to come before select_: LevelStart's callback toggles the slot only if one is owned
        // and else opens the shop.
        addBooster(booster_, 1);
    }
    lockThen(0.2f, [this] {
        select_();
        close();
    });
}
