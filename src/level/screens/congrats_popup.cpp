#include "level/screens/congrats_popup.h"

#include "level/screens/booster_slot.h"
#include "level/screens/video_offer.h"
#include "level/walkthrough.h"
#include "state/hint_gate.h"
#include "state/stored.h"

using namespace engine;

namespace {

constexpr int kDimAtOpening = 200;

constexpr float kGreatDelay = 0.4f;

}  // namespace

void KQCongratsPopup::init() {
    const std::string promise =
        format(MultiLanguage("Now watch ad and get random special value booster in level everyday for %d minutes"),
               kVideoOfferMinutes);

    auto* back = panel({568, 320}, {430, 390});
    // The ribbon stands high enough that its folds clear the top of the heading in every language.
    auto* heading = title(phrase("Congratulation"), {567, 500}, {}, kRoseTitleLook, kRoseTitleLift);
    auto* name =
        label(phrase("Revealed Booster Ads"), {568, 440}, {.size = 70, .box = {310, 55}, .color = kInk, .bold = true});
    auto* body = label(promise, {571, 365}, {.size = 25, .box = {380, 110}, .color = kInk});
    auto* box = picture("LSCongrats_BoosterBOx.png", {568, 250});
    // Great lets the offer's rope drop as the popup goes, with nothing left of it to fade.
    leaveAtOnce();
    auto* great = button(
        phrase("Great"), {568, 150},
        {.size = {222, 86}, .fontSize = 45, .layout = ButtonLayout{.textBox = {130, 70}}, .outline = Color{47, 93, 0}},
        [this] {
            removeChild(kTagHint);
            openHintGate();
            close();
        },
        {.delay = kGreatDelay});
    setBackButton(great);

    std::vector<Step> steps{{0.1f, {back, heading, name}}, {0.2f, {body}}, {0.3f, {box}}, {0.7f, {great}}};
    for (int i = 0; i < std::ssize(kLevelBoosters); ++i) {
        auto* icon = picture(getBoosterImage_UI(kLevelBoosters[i], true), {460 + 120 * i, 250});
        AdjustScale1(icon, 84);
        steps.push_back({0.4f + 0.1f * static_cast<float>(i), {icon}});
    }
    // The screen is already mostly dimmed as it opens.
    enter(steps, {.dim = {.from = kDimAtOpening}});
    lockThen(0.8f, [this, great] { CheckForhint(great); });
}

void KQCongratsPopup::CheckForhint(const Node* great) {
    constexpr int kHintGreat = 1;
    if (!firstTime(format("AdPlayHint%d", kHintGreat))) return;
    closeHintGate(kHintGreat);
    Walkthrough::addTo(*this)->ShowHint({.position = great->worldPosition(), .scale = {1, 0.5f}});
}
