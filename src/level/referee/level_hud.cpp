/*
 * Builds the panel once in the constructor; after that the show methods take finished numbers from
 * their caller and turn them into label texts, bar percentages and short animations. Two
 * remembered values, the last combo run and whether the celebration has played, keep repeated
 * calls from redoing work. Animations of the icons end on absolute values or start from a reset
 * position, so they settle at home.
 */
#include "level/referee/level_hud.h"

#include "engine/core/format.h"
#include "engine/gfx/progress.h"
#include "engine/scene/actions.h"
#include "level/referee/scoreboard.h"
#include "level/referee/sparkles.h"
#include "state/language.h"
#include "state/level_state.h"
#include "state/sound.h"
#include "widgets/labels.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"
#include "widgets/widgets.h"

using namespace engine;

namespace {

constexpr Vec2 kPanelCenter{605, 617};
constexpr Vec2 kComboRingCenter{407, 614};
constexpr Vec2 kLimitIconHome{764, 613};
constexpr Color kHurryInk{226, 36, 36};
constexpr Color kLimitInk{94, 88, 8};

}  // namespace

LevelHud::LevelHud() {
    setY(HeightAdjust);
    createTPSprite(this, "KQPATPBG.png", kPanelCenter, 0);
    createGoal();
    createCombo();
    createLimit();
    if (hasSpecialGoal()) {
        // The icon is added before its backing, yet draws above it because its z of 20 beats 0.
        // Without a special goal the pointer stays null.
        specialIcon_ = createTPSprite(this, getGoalImageName(goalKind(kSpecialGoal), false), kSpecialIconHome, 20);
        createTPSprite(this, "KQPATPSpecialBack.png", kSpecialIconHome, 0);
    }
}

void LevelHud::createGoal() {
    goalBar_ = addProgressBar(this, "KQPATPProgressBack.png", "KQPATPProgressFront.png", {642, 613});
    goalFrame_ = goalBar_->parent();
    goalFrame_->setZ(1);
    barSparkle_ = addSparkles(*goalBar_, "TopProgressParticle.plist", {}, 1);
    goalLabel_ = createLabelTTF(goalFrame_, "", kFontBody, 30, {110, 30}, centerOf(goalFrame_, {6, 0}), kInk);
    goalLabel_->setZ(10);

    goalIcon_ = createTPSprite(this, getGoalImageName(goalKind(kMainGoal), false), kGoalIconHome, 25);
    for (const char* file : {"TopPanelStarAddParticle.plist", "TopPanelStarAddSpark.plist"}) {
        goalStars_.push_back(addSparkles(*goalIcon_, file, goalIcon_->size().center(), 1));
    }
}

void LevelHud::createCombo() {
    Label* caption = createLabelTTF(this, phrase("COMBO"), kFontBody, 20, {55, 22}, {461, 625}, kInk);
    caption->setBold();
    caption->setZ(10);
    comboBar_ = addProgressBar(this, "KQPATPComProBack.png", "KQPATPComProFront.png", {465, 606});
    comboBar_->parent()->setZ(20);

    Node* dial = createTPSprite(this, "KQPATPComRoundBack.png", kComboRingCenter, 22);
    comboRing_ = dial->add<Progress>("KQPATPComRoundFront.png");
    comboRing_->setPosition(dial->size().center());
    comboLabel_ = createLabelTTF(dial, "0", kFontBody, 32, {32, 32}, dial->size().center(), kWhite);
    comboLabel_->setOutline({140, 9, 223}, 2);
}

void LevelHud::createLimit() {
    limitIcon_ = createTPSprite(this, getGoalImageName(goalKind(kLimit), false), kLimitIconHome, 20);
    limitLabel_ = createLabelTTF(this, "", kFontBody, 30, {35, 35}, {803, 613}, kLimitInk);
    limitLabel_->setBold();
}

void LevelHud::showGoal(int achieved, int target) {
    goalLabel_->setText(format("%d/%d", achieved, target));
    // A target of zero or less counts as reached, which also avoids the division. For 7 of 20 the
    // share is 0.35, and the bar slides to 35 percent.
    const float share = target > 0 ? static_cast<float>(achieved) / static_cast<float>(target) : 1;
    // An earlier slide is dropped first, or two would pull the bar towards different values.
    goalBar_->stopAllActions();
    goalBar_->run(progressTo(0.2f, 100 * share));
    // Past the target the sparkle is not moved, as its position would fall beyond the end of the
    // bar.
    if (share > 0 && share <= 1) {
        barSparkle_->stop();
        barSparkle_->stopAllActions();
        barSparkle_->setPosition(share * goalBar_->width(), goalBar_->height() / 2);
        barSparkle_->run(sequence(delay(0.05f), startSparkles()));
    }
    // The exchange is reached only with a full share and returns true from the second time on, so
    // the celebration plays once in the life of this panel.
    if (share >= 1 && !std::exchange(goalReachedShown_, true)) celebrateGoal();
}

void LevelHud::celebrateGoal() {
    const Vec2 start{0, goalFrame_->height() / 2};
    ParticleSystem* trail = addSparkles(*goalFrame_, "CMN_PAboosterParticle2.plist", start, 2);
    ParticleSystem* head = addSparkles(*goalFrame_, "CMN_PAboosterParticle1.plist", start, 2);
    head->setScale(0.35f);
    for (ParticleSystem* sparkles : {trail, head}) {
        sparkles->run(sequence(startSparkles(), moveBy(1.5f, {goalFrame_->width(), 0}), stopSparkles()));
    }
    // Starts just before the two travelling effects, which take 1.5 seconds, have crossed the bar.
    addSparkles(*this, "PlayareaTopPanelParticle.plist", kPanelCenter + Vec2{0, 5}, 100)
        ->run(sequence(delay(1.4f), startSparkles()));
    playSound("TOP PANEL SPARKLE.mp3");
}

void LevelHud::pulseGoalIcon() {
    goalIcon_->stopAllActions();
    // A jump that was cut short leaves the icon off its place, and the next jump is relative, so
    // the offsets would add up.
    goalIcon_->setPosition(kGoalIconHome);
    goalIcon_->run(together(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.3f, 1)), jumpBy(0.3f, {}, 5)));
    for (ParticleSystem* stars : goalStars_) stars->restart();
}

void LevelHud::showLimit(int left, bool hurry) {
    limitLabel_->setText(format("%d", left));
    limitLabel_->setTextColor(hurry ? kHurryInk : kLimitInk);
    if (!hurry) return;
    const Action throb = sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1));
    limitLabel_->run(throb);
    limitIcon_->run(together(throb, sequence(rotateTo(0.2f, 5), rotateTo(0.2f, -5), rotateTo(0.1f, 0)),
                             jumpTo(0.4f, kLimitIconHome, 5)));
}

void LevelHud::showCombo(int run, float share) {
    comboRing_->setPercentage(100 * share);
    // The ring follows the time on each call, while the label and bar wait for a new run. A run of
    // 3 fills the bar to 60 percent.
    if (std::exchange(comboShown_, run) == run) return;
    comboLabel_->setText(format("%d", run));
    comboBar_->setPercentage(100.f * static_cast<float>(run) / Scoreboard::kLongestCombo);
}
