/*
 * Shows how a play ended and sends the player back to the world. A win is recorded while its popup
 * is being built: the gift count first, then the running level, each stored at once. A loss stores
 * nothing, so the same level is offered again. The two popups share one frame, whose button and
 * cross lead to the same place.
 */
#include "events/mini_game/result_popups.h"

#include <algorithm>

#include "events/mini_game/gift_reveal.h"
#include "events/mini_game/mini_game_progress.h"
#include "state/level_state.h"
#include "state/stored.h"
#include "widgets/navigation.h"

using namespace engine;

namespace {

constexpr int kDimOpacity = 250;
// The results' titles take a rose edge, and the lost game's words a warmer olive than kInk.
constexpr TextLook kResultTitleLook = edged(kTitleBarLook, {{227, 44, 91}, 2});
constexpr Color kLostInk{94, 88, 27};

void MiniGameCompleteTimeReplaceToLevelScreen() {
    saveBool("AutoOpenMiniGame", true);
    RedirectToWorld(RunningTruck);
}

}  // namespace

// The places passed in are relative to the panel. The heading and the button are its children and
// use them directly, while the cross belongs to the popup and needs the panel's origin added.
SC9Sprite* MiniGameResultPopup::addFrame(Size size, const char* heading, const char* again, Vec2 againPlace,
                                         Size againSize, Vec2 crossPlace) {
    dimmer()->setOpacity(kDimOpacity);
    auto* back = panel({568, 350}, size);
    addTitleBar(back, heading, {size.width / 2, size.height - 20}, {}, kResultTitleLook);
    onTap(addButton(back, again, againPlace, {.size = againSize, .fontSize = 50}),
          [this] {
              lockForGood();
              MiniGameCompleteTimeReplaceToLevelScreen();
          },
          {.delay = 0.4f});
    // Leaves like the button, but behind a loading screen and after 4 seconds. The lock comes
    // first so that neither way out can be taken twice.
    closeButton(back->box().origin + crossPlace, [this] {
        showLoadingScreen(this, 1000, true);
        lockForGood();
        lockThen(4, MiniGameCompleteTimeReplaceToLevelScreen);
    });
    return back;
}

void MiniGame_CompletePopup::init() {
    // Read before INCMiniGameLevel below, which moves the stored level on; everything this popup
    // shows is about the level just won.
    const int wonLevel = getMiniGameRunningLevel();
    // The number of gifts granted is also the index of the next milestone. Winning level 3 with
    // one gift granted finds MiniGameWinRatio[1] == 3 and opens gift 2. The bound is tested first,
    // because with all five granted the index would be past the end; a repeated win of level 15
    // thus brings no gift.
    if (const int gifts = getCompleteRewardLevel(); gifts < kMiniGameGifts && MiniGameWinRatio[gifts] == wonLevel) {
        // Counted before the reveal opens, so the rewards label further down already includes this
        // gift.
        INCCompleteRewardLevel();
        content()->setVisible(false);
        openPopup<MiniGameGiftReveal>(this, 2, kNoTag, gifts + 1)->onClose([this] { content()->setVisible(true); });
    }
    INCMiniGameLevel();

    auto* back =
        addFrame({686, 375}, phrase("Congratulations"), phrase("Play Again"), {339, 30}, {232, 78}, {660, 350});
    auto* badge = createTPSprite(back, "MGC_HurryUp.png", {90, 320});
    badge->setScale(0.85f);
    addLabel(badge, phrase("HURRY UP!"), {82, 50}, {.font = kFontDisplay, .size = 28, .box = {112, 55}, .bold = true})
        ->setRotation(-14);
    addLabel(back, format("%s %d/%d", MultiLanguage("Rewards"), getCompleteRewardLevel(), kMiniGameGifts), {340, 247},
             {.size = 55, .box = {260, 48}, .color = kInk, .bold = true});
    addLevelPath(back, wonLevel);
}

// Fill, markers and bubble share one scale, the level divided by 15: level 3 lies at 0.2 of the
// width and fills 20 percent. The cast keeps the division from rounding down to 0.
void MiniGame_CompletePopup::addLevelPath(Node* back, int wonLevel) {
    const auto share = [](int level) { return static_cast<float>(level) / MiniGameTotalLevels; };
    auto* bar = addProgressBar(back, "MGC_Progress1.png", "MGC_Progress2.png", {317, 153}, 100 * share(wonLevel));
    for (int gift = 0; gift < kMiniGameGifts; ++gift) {
        const int level = MiniGameWinRatio[gift];
        // A gift is greyed from the win that earns it: after level 6 the first three are, and
        // those of 10 and 15 keep their own pictures.
        const std::string name =
            wonLevel >= level ? "MGC_Progress_Gift_Disable.png" : format("MGC_Progress_Gift_%d.png", gift + 1);
        auto* marker = createTPSprite(bar, name, {bar->width() * share(level), bar->height() / 2});
        marker->setAnchor({0.5f, 0.7f});
        addLabel(marker, format("%d", level), {5 + marker->width() / 2, -10}, {.color = kInk, .bold = true});
    }

    auto* bubble =
        createTPSprite(bar, "MGC_Progress_NumberBubble.png", {bar->width() * share(wonLevel), bar->height() + 5});
    // A milestone's bubble leans right, clear of its gift.
    const bool onMilestone = std::ranges::find(MiniGameWinRatio, wonLevel) != MiniGameWinRatio.end();
    bubble->setAnchor({onMilestone ? 0.6f : 0.5f, 0});
    addLabel(bubble, format("%d/%d", wonLevel, MiniGameTotalLevels), centerOf(bubble, {0, 5}),
             {.size = 18, .box = {56, 24}, .color = kInk});
    bubble->setScale(0);
    bubble->run(scaleTo(0.15f, 1).eased(Ease::BackOut));
}

// Both numbers still belong to the lost play, as the served count and the current level are reset
// only when the next one is prepared.
void MiniGame_FailedPopup::init() {
    auto* back = addFrame({620, 400}, phrase("Aww.. You Lost!"), phrase("Try Again"), {420, 84}, {234, 71}, {610, 380});
    createTPSprite(back, "MGF_Char.png", {160, 165});
    addLabel(back, phrase("Customer Served"), {408, 300}, {.size = 50, .box = {300, 50}, .color = kLostInk});
    auto* box = createTPSprite(back, "MGF_PopupBox.png", {420, 196});
    addLabel(box, format("%d/%d", MiniGameServedCharacter, MiniGameLevelCharacters(MiniGameCurrentLevel)),
             centerOf(box, {30, 0}), {.size = 50, .box = {114, 46}, .color = kLostInk});
}
