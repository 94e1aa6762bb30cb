/*
 * Shows the three ways a run can pause or end: the empty plate, leaving early and the claim. The
 * popups hold no round of their own; they read the stored run and reach the board as their
 * PlateRun ancestor, so they must be opened beneath it. Going on calls the board first and then
 * closes the popup. Ending goes through endRun(), which takes the popup away along with the board.
 */
#include "events/pick_plate/plate_run_popups.h"

#include "events/pick_plate/plate_parts.h"
#include "online/demo_class.h"
#include "state/sound.h"
#include "state/stored.h"
#include "widgets/decorations.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

constexpr const char* kVideoPlacement = "PPEventAdPlay";
constexpr TextLook kHeadingLook{
    .font = kFontDisplay, .size = 60, .box = {460, 64}, .color = {255, 255, 0}, .outline = {{141, 67, 12}, 3}};
// The claim's heading has no line under it, so it stands in a taller box and keeps its full size.
constexpr TextLook kClaimHeadingLook = [] {
    TextLook look = kHeadingLook;
    look.box.height = 70;
    return look;
}();

// The run's gifts in their frame, with a note under them. The row stands a point above the frame's middle, so its
// "Rewards" plate straddles the frame's top edge and leaves room above it for a line of text; the note keeps clear of
// a second row of gifts and of the frame's bottom edge.
constexpr Vec2 kGiftsAboveFrame{0, 1};
constexpr Vec2 kNoteBelowFrame{0, 89};

PlateGiftRow* addCollectedGifts(Node* parent, Vec2 center, const char* note) {
    createTPSprite(parent, "PPE_FailPopup.png", center);
    auto* row = PlateGiftRow::addTo(parent, center + kGiftsAboveFrame);
    const std::vector<Gift> gifts = collectedPlateGifts();
    row->showGifts(gifts);
    if (gifts.empty()) addLabel(parent, phrase("No Rewards Collected!"), center, {.box = {440, 40}, .color = kInk});
    addLabel(parent, note, center - kNoteBelowFrame, {.size = 35, .box = {460, 32}, .color = {170, 70, 30}});
    return row;
}

// The popup goes with the board, so this has to be a caller's last step.
void endRun(const Node& popup) {
    popup.ancestor<PlateRun>()->closeBoard();
}

}  // namespace

void PickPlate_FailPopup::init() {
    CommonCDPanel::addTo(this);
    label(phrase("Game Over"), {568, 590}, kHeadingLook);
    label(phrase("You got the empty plate!"), {568, 540}, {.size = 36, .box = {500, 42}});
    picture("PPE_FailFoodRays.png", {568, 181})->run(forever(rotateBy(7, 360)));
    picture("PPE_FailFood.png", {568, 181})->run(forever(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1), delay(2)));
    addCollectedGifts(content(), {568, 399}, phrase("Rewards will be lost if you giveup!"));
    addButtons();
    zoomIn();
}

void PickPlate_FailPopup::addButtons() {
    constexpr float kY = 56;
    constexpr Size kSmall{160, 84};
    const bool offersVideo = store().getBool(kKeyPlateVideoLeft);
    // Without the video the two other buttons move 90 points right, from 366 and 568 to 456 and
    // 658, to stay about centred.
    button(phrase("Give up"), {offersVideo ? 366 : 456, kY}, {.color = ButtonColor::Red, .size = kSmall},
           [this] { endRun(*this); });
    addDiamondPlayButton(*this, {offersVideo ? 568 : 658, kY}, {218, 84}, plateContinuePrice(),
                         [this] { continueRound(); });
    if (!offersVideo) return;

    const auto watch = [this] {
        saveBool(kVideoPlacement, false);
        // The reward is registered before the video starts. Only the reward uses up the run's one
        // video, so a showing that earns nothing leaves the offer in place.
        onVideoReward(
            kVideoPlacement,
            [this] {
                saveBool(kKeyPlateVideoLeft, false);
                lockThen(1, [this] { continueRound(); });
            },
            0);
        demoClass::showVideoAd(kVideoPlacement);
    };
    auto* video = button(phrase("Play"), {770, kY},
                         {.color = ButtonColor::Blue, .size = kSmall, .icon = "PPE_FailAdsIcon.png"}, watch);
    addVideoButtonEffect(video->icon());
}

void PickPlate_FailPopup::continueRound() {
    // Both the diamonds and the video lead here after a wait. Once the popup is closing, a second
    // call must not deal the round again.
    if (isClosing()) return;
    ancestor<PlateRun>()->continueRound();
    close();
}

void PickPlate_ExitPopup::init() {
    panel({568, 312}, {460, 315});
    title(phrase("Exit"), {568, 452});
    label(phrase("Exit and claim your rewards?"), {568, 350}, {.size = 40, .box = {380, 100}, .color = kInk});
    button(format("%s & %s", MultiLanguage("Exit"), MultiLanguage("Claim")), {465, 236},
           {.color = ButtonColor::Red, .size = {196, 88}}, [this] { exitAndClaim(); });
    // Back means Continue here, so it returns to the board and leaves the run as it was.
    setBackButton(button(phrase("Continue"), {671, 236}, {.size = {196, 88}}, [this] { close(); }));
    zoomIn();
}

void PickPlate_ExitPopup::exitAndClaim() {
    // With nothing collected there is nothing to claim, so the run ends straight away.
    if (collectedPlateGifts().empty()) return endRun(*this);
    // The board opens the claim over itself, not over this popup, so the claim survives the
    // removal below.
    ancestor<PlateRun>()->openClaim();
    removeFromParent();
}

void PickPlate_WinPopup::init() {
    CommonCDPanel::addTo(this);
    label(isPlateRunWon() ? phrase("Big Win") : phrase("Claim Rewards"), {568, 525}, kClaimHeadingLook);
    auto* row = addCollectedGifts(content(), {568, 345}, phrase("Claim these rewards!"));

    auto* claim = addButton(content(), phrase("Claim"), {568, 130}, {.size = {254, 85}, .fontSize = 50});
    const auto payOut = [this, row, claim] {
        claim->run(sequence(delay(0.2f), hide()));
        // gifts_ and the row were both filled from collectedPlateGifts(), in the same order, so
        // index i means the same gift in each. Each slot is scrolled into view as its gift is
        // handed over.
        for (std::size_t i = 0; i < gifts_.list().size(); ++i) gifts_.handOver(i, row->bringSlotIntoView(i), this);
        // The board stays for 1.5 seconds, as the gifts start from slots that would vanish with
        // it.
        lockThen(1.5f, [this] { endRun(*this); });
    };
    // Back is the claim as well, so this popup has no way out that skips the payout.
    setBackButton(onTap(claim, payOut, {.delay = 0}));

    zoomIn();
    playSound("LEVEL COMPLETE SPARKLE_COMMON.mp3");
    LevelCompleteParticle(this, 100);
}
