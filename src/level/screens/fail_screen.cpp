/*
 * Records the loss, shows how far the main goal got and waits for Try Again. The price is paid on
 * that tap, not on opening: tryAgain takes the heart, arms the video offer and only then leaves.
 */
#include "level/screens/fail_screen.h"

#include <algorithm>

#include "level/referee/level_result.h"
#include "level/screens/screen_parts.h"
#include "level/screens/video_offer.h"
#include "online/popups/more_game.h"
#include "state/level_state.h"
#include "state/progress.h"
#include "state/sound.h"
#include "state/stored.h"
#include "state/wallet.h"

using namespace engine;

void KQFailScreen::init() {
    constexpr int kFirstLevelWithOtherGames = 6;
    // LevelStart reads this on its next opening, for its upgrade pointer and to advise a booster.
    saveBool("isLevelFail", true);

    auto* back = panel({569, 305}, {494, 560});
    const ChefStage stage = addChefStage(content());
    stage.chef->setAnimation(1, "Sad", true);
    auto* heading = title(phrase("Aww.. You Lost!"), {568, 561});
    auto* result = addResult();
    auto* again = button(
        phrase("Try Again"), {568, 101},
        {.size = {328, 87}, .layout = ButtonLayout{.text = {0, -3}, .textBox = {150, 40}}, .outline = kGoOutline},
        [this] { tryAgain(); });
    setBackButton(again);
    if (getReachLevel(1) >= kFirstLevelWithOtherGames) addChild(make<moreGame>(), 100);

    enter({{0.1f, {back}}, {0.2f, {heading}}, {0.3f, {stage.window}}, {0.4f, {result}}, {0.6f, {again}}},
          {.buttonsTakeTapsPoppingIn = true});
    lockThen(0.6f, [] { playSound("LEVEL FAIL_COMMON.mp3"); });
}

Node* KQFailScreen::addResult() {
    const int achieved = LastLevelResult.goalArchieved;
    const int target = goalValue(kMainGoal);
    // 3 of 4 gives 75. The lower bound of 1 keeps a target of 0 from dividing by zero.
    const float percentage = 100.f * static_cast<float>(achieved) / static_cast<float>(std::max(target, 1));

    auto* box = addScoreBox(content(), phrase("Challenge"), 40, {120, 50});
    // The bar and the goal's icon are placed on the screen, the count on the box.
    const Vec2 corner = box->position() - Vec2{box->width(), box->height()} / 2;
    // Taking `corner` off a screen position gives the box's own coordinates, so these parts keep
    // their place on the screen if the box changes size.
    addProgressBar(box, "KQLF_ProgressBack.png", "KQLF_ProgressFront.png", Vec2{568, 223} - corner, percentage)
        ->parent()
        ->setZ(1);
    addLabel(box, format("%d/%d", achieved, target), {195, 65},
             {.size = 35, .box = {150, 40}, .outline = {{0, 126, 0}, 2}, .z = 10});
    createTPSprite(box, getGoalImageName(goalKind(kMainGoal), true), Vec2{417, 226} - corner, 25);
    return box;
}

void KQFailScreen::tryAgain() {
    DECHearts(1);
    armDailyVideoOffer();
    // When leaveEventKitchen gives false, the way back is the map.
    if (!leaveEventKitchen(this)) returnToMap(this);
}
