/*
 * Offers the next play of the mini game and starts it. The first play is free; after that it costs
 * diamonds or a watched video, and the video has a cooldown. Each way to play ends in startPlay,
 * which locks the popup and replaces the scene. The level is prepared before anything is drawn,
 * since the board, the bar and the price all read it.
 */
#include "events/mini_game/start_popup.h"

#include "engine/scene/director.h"
#include "events/mini_game/mini_game_progress.h"
#include "events/mini_game/play_area.h"
#include "online/demo_class.h"
#include "state/stored.h"
#include "state/wallet.h"
#include "widgets/reward_effects.h"

using namespace engine;

namespace {

// Stored for good once the free play is taken; it decides which buttons the popup builds.
constexpr const char* kFreePlayUsedKey = "MiniGamePlayedOnceFree";
constexpr const char* kVideoPlacement = "MiniGamePlayWithVideo";
constexpr Size kButtonSize{234, 71};
constexpr Color kGreenInk{31, 128, 15};
constexpr Color kBrownInk{142, 80, 44};
// The board opens quietly on a screen that is dimmed at once; only its two ways out grow in.
constexpr int kDimOpacity = 250;
constexpr float kButtonsWait = 0.25f;
constexpr float kButtonsGrow = 0.1f;

// A button that reads "Play With" and leaves its right end for the means.
SC9Sprite* addPlayWith(Node* parent, const char* picture, Vec2 position, Color outline) {
    // The words get 136 of the button's 234 units, and the callers put their icon and price at x
    // 170 and beyond.
    auto* button = createSC9Sprite(parent, picture, position, kButtonSize);
    addLabel(button, phrase("Play With"), {82, 39},
             {.font = kFontDisplay, .size = 40, .box = {136, 40}, .outline = {outline, 2}});
    return button;
}

}  // namespace

void MiniGame_StartPopup::init() {
    // Must come first: it sets MiniGameCurrentLevel and, on the very first visit, the stored
    // values, among them the flag read below for the free play.
    prepareMiniGameLevel();
    panel_ = picture("MGS_Popup.png", kScreenCenter);
    addBoard();
    addTitle();
    addLevelBar();

    const bool isFree = !store().getBool(kFreePlayUsedKey);
    Node* play = isFree ? addFreePlay() : addDiamondPlay();
    // The video is an alternative to paying, so it is not offered beside the free play.
    if (!isFree) addVideoPlay();
    auto* cross = onTap(createTPSprite(panel_, "MGS_Close.png", {654, 414}), [this] {
        // Leaving by the cross makes the next play open with the tutorial. The flag lives in
        // memory only, so it does not outlast a restart of the game.
        setMiniGameHintRunning(true);
        close();
    });
    setBackButton(cross);
    // Equal ends keep the dimming from fading in.
    enter({}, {.dim = {.from = kDimOpacity, .to = kDimOpacity}, .sound = false});
    // The cast gives both entries one type, which the braced list needs. The video button is left
    // out, as the cooldown decides whether it shows. Both buttons are at full size after 0.25 +
    // 0.1 = 0.35 seconds.
    for (Node* button : {static_cast<Node*>(cross), play}) {
        button->setScale(0);
        button->run(sequence(delay(kButtonsWait), scaleTo(kButtonsGrow, 1).eased(Ease::BackIn)), kActionSettling);
    }
}

void MiniGame_StartPopup::addTitle() {
    constexpr Vec2 kPlace{347, 435};
    createTPSprite(panel_, "MGS_TitleBack.png", kPlace);
    // The title picture has its words painted in, so every language but number 0 gets a translated
    // label instead.
    if (LanguageID == 0) {
        createTPSprite(panel_, "MGS_Title.png", kPlace);
    } else {
        addLabel(panel_, phrase("Rede Vevedare"), kPlace,
                 {.size = 40, .box = {300, 50}, .color = {255, 247, 137}, .outline = {{124, 58, 4}, 2}});
    }
}

void MiniGame_StartPopup::addBoard() {
    createTPSprite(panel_, "MGS_Character.png", {172, 232})->setScale(1.1f);
    createTPSprite(panel_, "MGS_Board.png", {486, 222});
    createTPSprite(panel_, "MGS_PlaySmall.png", {486, 338});
    addLabel(panel_, phrase("Play Fast"), {486, 297}, {.size = 35, .box = {210, 39}, .color = kGreenInk});
    addLabel(panel_, phrase("Win Fast"), {486, 259}, {.size = 35, .box = {210, 39}, .color = kGreenInk});
    addLabel(panel_, phrase("Serve Atleast"), {486, 213}, {.box = {180, 30}, .color = kBrownInk});
    addLabel(panel_, format("%d", MiniGameLevelCharacters(MiniGameCurrentLevel)), {456, 164},
             {.size = 40, .color = {17, 219, 46}, .outline = {{31, 108, 19}, 2}});
    createTPSprite(panel_, "MGS_CustomerIcon.png", {519, 164});
    addLabel(panel_, phrase("To Win Exciting Rewards"), {486, 116}, {.size = 25, .box = {260, 30}, .color = kBrownInk});
}

// The bar fills upwards, and the stars stand at the same fraction of its height: the one for level
// 10 at 10 / 15, two thirds up. The fill reaches the level on offer, not the last one won, so an
// offered level 3 already touches its star.
void MiniGame_StartPopup::addLevelBar() {
    const auto share = [](int level) { return static_cast<float>(level) / MiniGameTotalLevels; };
    auto* bar =
        addProgressBar(panel_, "MGS_Progress1.png", "MGS_Progress2.png", {-69, 222}, 100 * share(MiniGameCurrentLevel));
    bar->setBar({0.5f, 0}, {0, 1});
    for (const int level : MiniGameWinRatio) {
        auto* star = createTPSprite(bar, "MGS_Progress_Star.png", {bar->width() / 2, bar->height() * share(level)});
        addLabel(star, format("%d", level), {star->width() + 15, 3 + star->height() / 2},
                 {.size = 21, .box = {36, 26}, .bold = true, .align = HAlign::Left});
    }
}

Node* MiniGame_StartPopup::addFreePlay() {
    return onTap(addButton(panel_, phrase("Play"), {350, 25}, {.size = kButtonSize, .outline = Color{36, 97, 18}}),
                 [this] {
                     // Stored before the play begins, so a play that is broken off has still used
                     // up the free one.
                     saveBool(kFreePlayUsedKey, true);
                     startPlay();
                 },
                 {.delay = 0});
}

Node* MiniGame_StartPopup::addDiamondPlay() {
    // Fixed when the popup opens, so the label and the charge agree: 30 + 5 * 1 = 35 diamonds for
    // level 1, rising to 105 for level 15.
    const int price = miniGamePrice(MiniGameCurrentLevel);
    auto* play = addPlayWith(panel_, "Sc9Pop_GreenBTN.png", {251, 29}, {36, 97, 18});
    createTPSprite(play, "MGS_PlayBtnDiamond.png", {170, 40});
    addLabel(play, format("%d", price), {202, 32}, {.size = 25, .box = {46, 30}, .outline = {{128, 0, 7}, 2}});
    return onTap(play,
                 [this, play, price] {
                     // The balance is read at the tap, not when the popup opened. Having exactly
                     // the price is enough.
                     if (getDiamond() < price) return;
                     DiamondDeductEffect(play, this, price);
                     startPlay();
                 },
                 {.delay = 0});
}

// The tap itself starts no play. The reward callback is registered before the video is shown, and
// the two-hour cooldown begins in it, so a video that brings no reward costs no waiting time.
void MiniGame_StartPopup::addVideoPlay() {
    auto* video = addPlayWith(panel_, "Sc9Pop_BlueBTN.png", {500, 26}, {3, 87, 153});
    createTPSprite(video, "MGS_VideoBtn_Ad.png", {188, 38});
    onTap(video, [this] {
        saveBool(kVideoPlacement, false);
        onVideoReward(
            kVideoPlacement,
            [this] {
                startMiniGameVideoCooldown();
                startPlay();
            },
            0);
        demoClass::showVideoAd(kVideoPlacement);
    });
    addCooldownPanel(video);
}

// The text function also does the switching: the panel and the button are shown in turn, never
// together, because the seconds left are never negative. Once they reach 0 the button can return
// while the popup stays open. The captured pointers are both children of panel_, as is the label's
// own parent, so they live equally long.
void MiniGame_StartPopup::addCooldownPanel(Node* videoButton) {
    // It stands over the board's top left corner while the video waits, and pulses there.
    auto* cooldown = createTPSprite(panel_, "MGS_VideoTimerPanel.png", {45, 380}, 2);
    // Pulses about a point on its left edge, so that edge stays in place.
    cooldown->setAnchor({0, 0.8f});
    cooldown->run(forever(scaleTo(2, 0.9f), scaleTo(2, 1)));
    createTPSprite(cooldown, "MGS_VideoTimerPanel_Lock.png", {44, 64});
    addLabel(cooldown, phrase("Come back in"), {136, 70}, {.size = 18, .box = {150, 80}, .color = {113, 38, 174}});
    keepText(addLabel(cooldown, "", {130, 45}, {.size = 22, .box = {150, 60}, .color = {42, 151, 29}}),
             [cooldown, videoButton] {
                 const int left = miniGameVideoSecondsLeft();
                 cooldown->setVisible(left > 0);
                 videoButton->setVisible(left == 0);
                 return hoursText(left);
             });
}

// The lock comes first so that a second tap can neither pay again nor start another play during
// the 0.4 seconds before the scene changes. The callback captures nothing and so does not depend
// on the popup; the new scene finds its level in MiniGameCurrentLevel.
void MiniGame_StartPopup::startPlay() {
    lockForGood();
    lockThen(0.4f, [] { director().replaceScene<MiniGame_PlayArea>(0.2f); });
}
