/*
 * Plays a run as a loop of deals and picks. init() resets the stored run and deals; openPlates()
 * lifts the lids, and the pick leads either to takeReward(), which banks the gift and deals anew,
 * or to the fail popup, which may return through continueRound(). dealt_, plates_ and leftOpen_
 * share one plate index, while the round and the totals live in the plate event's functions. Those
 * must be updated before the ladder or the gift row is redrawn from them.
 */
#include "events/pick_plate/plate_board.h"

#include <algorithm>

#include "events/pick_plate/plate_parts.h"
#include "events/pick_plate/plate_run_popups.h"
#include "state/sound.h"
#include "widgets/hint_identities.h"
#include "widgets/reward_effects.h"

using namespace engine;

namespace {

constexpr int kZChildPopup = 1000;
constexpr TextLook kBoardTitleLook = [] {
    TextLook look = kTitleBarLook;
    look.size = 50;
    return look;
}();
constexpr float kRungPitch = 45;
// Half a rung over the ladder's foot: at 20 our 42-point rungs would show a sliver of the eleventh at the window's top.
constexpr float kFirstRungY = 22.5f;
constexpr Size kLadderSize{102, 450};
constexpr int kRungsInView = 10;
constexpr float kRewardSide = 96;
// The plates' rewards come out as the lids lift; the picked one's glow turns only from then on.
constexpr float kRewardsShow = 0.4f;
constexpr float kGlowTurn = 3;
// Counted from the tap, while the other lids are still lifting.
constexpr float kRewardTaken = 0.55f;
// The last lids are gone 0.7 seconds after the tap (0.2 waiting, then 0.1 + 0.1 + 0.3), so the
// popup opens just after that.
constexpr float kGameOverOpens = 0.8f;

// The four plates stand in a row along the bottom of the board.
constexpr float kFirstPlateX = 280;
constexpr float kPlatePitch = 170;
constexpr float kPlateY = 195;

Vec2 platePlace(int plate) {
    return {kFirstPlateX + kPlatePitch * static_cast<float>(plate), kPlateY};
}

}  // namespace

void PickPlate_PAPopup::init() {
    // Must come before deal(), which reads the round. The pool below is drawn up once, so a run
    // deals from the same types throughout.
    PPEventResetValues();
    pool_ = plateRewardPool();

    auto* back = panel({542, 300}, {781, 528});
    createTPSprite(back, "PPE_PopupBackIMG.png", centerOf(back, {0, 1}));
    // Over the middle of the board, as our panel is even on both sides.
    addTitleBar(content(), phrase("Zado Zore Dudid"), {542, 544}, {}, kBoardTitleLook);
    picture("PPE_PARewardBox.png", {541, 400});
    giftRow_ = PlateGiftRow::addTo(content(), {455, 390});
    label(phrase("Exit to claim rewards"), {786, 445}, {.size = 40, .box = {165, 66}, .color = {95, 88, 27}});
    setBackButton(button(phrase("Exit"), {786, 360}, {.color = ButtonColor::Red, .size = {165, 88}},
                         [this] { openPopup<PickPlate_ExitPopup>(this, kZChildPopup); }, {.identity = kHintNever}));
    addPlates();
    addLadder();
    deal();

    if (!isHintAvailable) return zoomIn();
    lockThen(0.1f, [this] { reportHintTap(this, kIdentityAnywhere); });
}

void PickPlate_PAPopup::addPlates() {
    for (int i = 0; i < kPlateCount; ++i) {
        picture("PPE_ClosePlate0.png", platePlace(i));
        // The tap belongs to the open plate, which stays put while its lid flies off. The
        // condition refuses the plate left open; in an ordinary round leftOpen_ is empty and
        // differs from every index.
        onTap(picture("PPE_OpenPlate.png", platePlace(i)), [this, i] { openPlates(i); },
              {.delay = 0, .identity = i == 0 ? kHintPlate : kHintNever, .squash = false, .when = [this, i] {
                   return leftOpen_ != i;
               }});
        plates_[i].reward = picture("PPE_PlateRewardFood.png", platePlace(i), 1);
        plates_[i].lid = picture("PPE_ClosePlate2.png", platePlace(i), 2);
    }
}

void PickPlate_PAPopup::addLadder() {
    auto* tag = picture("PPE_PALevelJacpotTag.png", {1036, 580}, 6);
    addLabel(tag, phrase("Jackpot Round"), {88, 78}, {.font = kFontDisplay, .size = 30, .box = {156, 30}});
    addLabel(tag, format("%d", kLastRound), {90, 38}, {.font = kFontDisplay, .size = 40, .color = {255, 242, 64}});

    auto* frame = picture("PPE_PALevelPanel.png", {1042, 290}, 5);
    ladder_ = frame->add<ScrollView>(kLadderSize, Axis::Vertical);
    ladder_->setPosition(10, 24);
    // 40 rungs of 45 points make 1800, of which the 450-point window shows ten. The player can't
    // drag the ladder; showRound() moves it.
    ladder_->setContentSize({kLadderSize.width, kRungPitch * kLastRound});
    ladder_->setTouchEnabled(false);
    createTPSprite(frame, "PPE_PALevelPanelUp.png", {frame->width() / 2, frame->height() - 8});

    for (int round = 1; round <= kLastRound; ++round) {
        const Vec2 place{kLadderSize.width / 2, kFirstRungY + kRungPitch * static_cast<float>(round - 1)};
        // Round n is kept at rungs_[n - 1]. Their centres run from 22.5 for round 1 to 1777.5 for
        // round 40.
        auto* rung = rungs_.emplace_back(createTPSprite(&ladder_->content(), "PPE_PALevelThumb0.png", place));
        addLabel(rung, format("%d", round), centerOf(rung, {0, 2}),
                 {.font = kFontDisplay, .size = 40, .color = {209, 209, 255}, .outline = {{96, 96, 121}, 2}});
    }
    arrows_ = ladder_->content().add();
    createTPSprite(arrows_, "PPE_PALevelSideArrow.png", {-43, 0});
    createTPSprite(arrows_, "PPE_PALevelSideArrow.png", {43, 0})->setFlippedX(true);
}

void PickPlate_PAPopup::continueRound() {
    // Has to be looked up before deal() replaces dealt_. The fail popup opens only after an empty
    // pick, so there is one to find.
    const auto empty = std::ranges::find_if(dealt_, [](const auto& gift) { return !gift; });
    deal(static_cast<int>(empty - dealt_.begin()));
}

void PickPlate_PAPopup::deal(std::optional<int> leftOpen) {
    leftOpen_ = leftOpen;
    // A continued round gets four gifts, one of them for the plate left open as well. That one is
    // never shown: its lid stays off, its reward hidden and its tap refused.
    dealt_ = dealPlates(pool_, leftOpen.has_value());
    for (int i = 0; i < kPlateCount; ++i) {
        const auto& [lid, reward] = plates_[i];
        reward->setVisible(false);
        if (leftOpen == i) continue;
        cover(plates_[i], dealt_[i]);
        // openPlates() left the lid 10 points right of and 80 above its plate, so it glides back
        // down. At the first deal it is already in place.
        lid->run(sequence(delay(0.05f), moveTo(0.1f, platePlace(i))));
    }
    showRound();
}

// Undoes what the last round did to the plate, so it has to run before the plate is opened again.
// Removing the reward's children drops both the old count badge and the glow of a picked plate.
void PickPlate_PAPopup::cover(const Plate& plate, std::optional<Gift> gift) {
    const auto& [lid, reward] = plate;
    lid->stopAllActions();
    lid->setOpacity(255);
    lid->setScale(1);

    reward->removeAllChildren();
    reward->setPicture(gift ? DBGetGiftImage(gift->type) : "PPE_PlateRewardFood.png");
    reward->setScale(1);
    if (!gift) return;
    AdjustScale1(reward, kRewardSide);
    auto* badge = createTPSprite(reward, "PPE_PlateRewardCounter.png", {0.8f * reward->width(), 20});
    // Cancels the reward's own scale, so the badge keeps one size on every picture: on a reward at
    // 0.5 it is scaled by 2.
    badge->setScale(1 / reward->scale());
    addLabel(badge, format("%d", gift->count), centerOf(badge), {.font = kFontDisplay, .size = 24, .box = {34, 28}});
}

void PickPlate_PAPopup::showRound() {
    const int current = PPEventGetLevel();
    for (int round = 1; round <= kLastRound; ++round) {
        // The current round's look wins over the jackpot's: in round 5 rung 5 gets look 2, while
        // rungs 10, 15 and so on get 1.
        const int look = round == current ? 2 : isJackpotRound(round) ? 1 : 0;
        rungs_[round - 1]->setPicture(format("PPE_PALevelThumb%d.png", look));
        if (round == current) arrows_->setPosition(rungs_[round - 1]->position());
    }
    if (current <= kRungsInView) return ladder_->scrollToEnd();
    // The offset counts from the top, so it shrinks as the run climbs: half the maximum at round
    // 20, and 0 at round 40. Without the cast the division would give 0 for every round before the
    // last.
    ladder_->scrollTo(ladder_->maxOffset() * (1 - static_cast<float>(current) / kLastRound), 1);
}

void PickPlate_PAPopup::openPlates(int picked) {
    reportHintTap(this, kHintPlate);
    playSound("OFFER POPUP SPARKLE.mp3");
    for (int i = 0; i < kPlateCount; ++i) {
        if (leftOpen_ == i) continue;
        // The picked lid leaves at once and the others 0.2 seconds later. A plate left open is
        // skipped, as its lid is already off.
        plates_[i].lid->run(sequence(delay(i == picked ? 0 : 0.2f), scaleTo(0.1f, 1.1f, 0.9f), fadeTo(0.1f, 100),
                                     together(fadeOut(0.3f), moveTo(0.3f, platePlace(i) + Vec2{10, 80}))));
        plates_[i].reward->run(sequence(delay(kRewardsShow), show()));
    }
    MSSprite* reward = plates_[picked].reward;
    // As a child of the reward, the glow stays unseen until the reward shows, and cover() clears
    // it away with the badge.
    createTPSprite(reward, "PPE_PlateRewardGlow.png", centerOf(reward), -1)
        ->run(sequence(delay(kRewardsShow), forever(rotateBy(kGlowTurn, 360))));

    if (dealt_[picked]) return lockThen(kRewardTaken, [this, picked] { takeReward(picked); });
    lockThen(kGameOverOpens, [this] { openPopup<PickPlate_FailPopup>(this, kZChildPopup); });
}

void PickPlate_PAPopup::takeReward(int picked) {
    // Only called for a plate with a gift; openPlates() checks that first.
    const Gift gift = *dealt_[picked];
    collectPlate(gift);
    const std::vector<Gift> gifts = collectedPlateGifts();
    // collectPlate() has just added this type, so the search always finds it. A type new to the
    // run gets an empty slot for the gift to fly to, filled when it lands.
    const std::size_t index = std::ranges::find(gifts, gift.type, &Gift::type) - gifts.begin();
    Node* slot = giftRow_->bringSlotIntoView(index);
    ItemAddEffect(plates_[picked].reward, this, DBGetGiftImage(gift.type), toLocal(slot->worldPosition()));

    lockThen(0.85f, [this, gifts, index] {
        // The row is filled before the pulse, which looks the gift up among the shown ones.
        giftRow_->showGifts(gifts);
        giftRow_->pulse(index);
        // The pick of round 39 moves the run to round 40 and so wins it. The next deal still goes
        // ahead under the claim popup.
        if (isPlateRunWon()) openClaim();
        deal();
        lockFor(0.5f);
    });
}

void PickPlate_PAPopup::openClaim() {
    openPopup<PickPlate_WinPopup>(this, kZChildPopup);
}
