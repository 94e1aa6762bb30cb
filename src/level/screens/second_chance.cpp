#include "level/screens/second_chance.h"

#include <algorithm>

#include "level/pa_top_panel.h"
#include "level/referee/level_result.h"
#include "level/screens/fail_screen.h"
#include "level/screens/screen_parts.h"
#include "level/walkthrough.h"
#include "online/demo_class.h"
#include "state/hint_gate.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/wallet.h"
#include "widgets/alert.h"
#include "widgets/wallet_panel.h"

using namespace engine;

struct KQSecondChance::Offer {
    struct Way {
        const char* picture;
        const char* question;
        int extraLimit;
    };

    int booster;
    const char* title;
    Way paid;
    Way video;
};

namespace {

// By FailReason.
constexpr KQSecondChance::Offer kOffers[] = {
    {kBoosterExtraTime,
     phrase("Out of Time"),
     {"SCBoost1_1.png", phrase("Add 30 more seconds?"), 30},
     {"SCBoost1_2.png", phrase("Add 10 more seconds?"), 10}},
    {kBoosterMoreCustomers,
     phrase("Out of Customer"),
     {"SCBoost2_1.png", phrase("Add 3 more customers?"), 3},
     {"SCBoost2_2.png", phrase("Add 1 more customer?"), 1}},
    {kBoosterExtraChance,
     phrase("Extra Chance"),
     {"SCBoost3_1.png", phrase("Want another chance?"), 0},
     {"SCBoost3_2.png", phrase("Want another chance?"), 0}},
};

constexpr int kDiamondPrice = 50;
constexpr int kHintPayOnce = 1010;
constexpr int kIdentityPay = 2010;
constexpr int kIdentityOther = 0;
constexpr const char* kVideo = "BTNWatchAd";
// The film sign stands at the button's left end, at its own size, and the words share the rest of the face, over the
// lip.
constexpr ButtonLayout kVideoLayout{.text = {29, 3}, .textBox = {112, 56}, .icon = {-58, 2}};
// The price's diamond and amount stand apart on the button, the amount right of its middle; "OK" alone stands a
// little under it.
constexpr Size kPayButton{192, 73};
constexpr ButtonLayout kPriceLayout{.text = {9, 0}, .textBox = {100, 40}, .icon = {-41, 0}};
constexpr ButtonLayout kOkLayout{.text = {0, -3}, .textBox = {160, 40}};
// The title stands lower on a wider plate, and is outlined thinner, than other popups' titles.
constexpr TextLook kHeadingLook = [] {
    TextLook look = kTitleBarLook;
    look.outline = {{227, 24, 79}, 3};
    return look;
}();

int videosPerLevel() {
    return getUserBaseCountry() == 2 ? 1 : 3;
}

}  // namespace

namespace {

bool videoUsedUp = false;

}  // namespace

const bool& isSecondChanceWatchAdDone = videoUsedUp;

void clearSecondChanceWatchAd() {
    videoUsedUp = false;
}

void KQSecondChance::init() {
    offer_ = &kOffers[std::clamp<int>(LastLevelResult.failReason, kFailOutOfTime, kFailSpecialGoal)];

    auto* back = panel({569, 303}, {494, 356});
    auto* heading = addTitleBar(content(), offer_->title, {568, 457}, {537, 128}, kHeadingLook, 26).bar;
    auto* cross = closeButton({807, 465}, [this] { giveUp(); }, {.delay = 0.3f, .identity = kIdentityOther});
    std::vector<Step> steps{{0.1f, {back}}, {0.2f, {heading}}, {0.9f, {cross}}};
    std::ranges::move(addPaidOffer(isSecondChanceWatchAdDone), std::back_inserter(steps));
    if (!isSecondChanceWatchAdDone) std::ranges::move(addVideoOffer(), std::back_inserter(steps));
    CommonCDPanel::addTo(this);

    openHintGate();
    enter(steps);
    lockThen(0.8f, [this] { CheckForhint(); });
}

// Beside the video offer the button stands a little left of the picture and words above it; alone, all stand in the
// middle.
std::vector<Popup::Step> KQSecondChance::addPaidOffer(bool alone) {
    const float x = alone ? 568 : 468;
    const int booster = offer_->booster;
    auto* icon = picture(offer_->paid.picture, {x, 381});
    auto* question = label(offer_->paid.question, {x, 312}, {.size = 40, .box = {170, 40}, .color = kDarkInk});
    auto* owned = label("", {x, 282}, {.size = 30, .box = {160, 25}, .color = kDarkInk});
    keepText(owned, [booster] { return format("%s : %d", MultiLanguage("You Have"), getBoosterCount(booster)); });

    const bool owns = getBoosterCount(booster) > 0;
    pay_ = button(owns ? phrase("OK") : std::to_string(kDiamondPrice), {alone ? x : 456, 216},
                  {.size = kPayButton,
                   .fontSize = owns ? 40.f : 35.f,
                   .icon = owns ? nullptr : "SCDiamond.png",
                   .layout = owns ? kOkLayout : kPriceLayout,
                   .outline = kGoOutline},
                  [this] { pay(); }, {.delay = 0, .hold = 0.6f, .identity = kIdentityPay});
    return {{0.3f, {icon}}, {0.4f, {question, owned}}, {0.5f, {pay_}}};
}

// Its picture and words stand a little left of its button.
std::vector<Popup::Step> KQSecondChance::addVideoOffer() {
    constexpr float x = 668;
    auto* icon = picture(offer_->video.picture, {x, 375});
    auto* question = label(offer_->video.question, {x, 312}, {.size = 20, .box = {170, 35}, .color = kDarkInk});
    auto* line = picture("SCBGCenterLIne.png", {568, 360});
    auto* watch =
        button(phrase("Watch Video Ad"), {679, 216},
               {.color = ButtonColor::Blue, .fontSize = 40, .icon = "LSAdPlay_AdIcon.png", .layout = kVideoLayout},
               [] { demoClass::showVideoAd(kVideo); }, {.identity = kIdentityOther});
    addLabel(watch, videosPerLevel() == 1 ? phrase("1 times per level") : phrase("3 times per level"),
             {watch->width() / 2, -12}, {.size = 25, .box = {150, 25}, .color = kDarkInk});
    onVideoReward(kVideo, [this] { rewardVideo(); });
    return {{0.3f, {icon}}, {0.4f, {question, line}}, {0.6f, {watch}}};
}

void KQSecondChance::CheckForhint() {
    if (getBoosterCount(offer_->booster) < 1 || !firstTime(format("SecondChanceHint%d", kHintPayOnce))) return;
    closeHintGate(kHintPayOnce);
    setHintIdentity(kIdentityPay);
    hint_ = Walkthrough::addTo(*this);
    hint_->ShowHint({.position = pay_->worldPosition(), .scale = {1.2f, 0.6f}});
}

void KQSecondChance::pay() {
    if (getBoosterCount(offer_->booster) > 0) {
        decBooster(offer_->booster);
    } else if (getDiamond() >= kDiamondPrice) {
        DECDiamond(kDiamondPrice);
    } else {
        showAlert(this, phrase("You do not have enough diamond to purchase"));
        return;
    }
    carryOn(offer_->paid.extraLimit);
}

void KQSecondChance::rewardVideo() {
    if (decided_) return;
    videoUsedUp = addToStored("SecondChanceVideoCompleteCounter", 1) >= videosPerLevel();
    carryOn(offer_->video.extraLimit);
}

void KQSecondChance::carryOn(int extraLimit) {
    decided_ = true;
    lockForGood();
    if (hint_) hint_->removeFromParent();
    openHintGate();
    setLevelGoalValue(kLimit, goalValue(kLimit) + extraLimit);
    // The kitchen starts again under the offer, which leaves a moment later.
    lockThen(0.3f, [this] {
        if (auto* referee = parent()->child<PATopPanel>(kTagReferee)) referee->ResumeAfterExtraChance();
        lockThen(0.1f, [this] { removeFromParent(); });
    });
}

// The offer stays, unseen, so that the referee goes on treating the level as ended.
void KQSecondChance::giveUp() {
    if (std::exchange(decided_, true)) return;
    setVisible(false);
    openPopup<KQFailScreen>(parent(), 10000, kTagFailScreen);
}
