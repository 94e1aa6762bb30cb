/*
 * Builds a slot's picture from the player's progress and stock, and moves it from Offered through
 * Ticked to InUse. The constructor settles the first state; after that toggle goes back and forth
 * and useIfTicked makes the choice final. setState is the one place that switches between badge
 * and tick, so the two are never shown together.
 */
#include "level/screens/booster_slot.h"

#include "engine/gfx/animation.h"
#include "engine/scene/actions.h"
#include "level/screens/chosen_boosters.h"
#include "state/progress.h"
#include "widgets/decorations.h"
#include "widgets/labels.h"

using namespace engine;

BoosterSlot::BoosterSlot(int position, const SlotMarks& marks)
    : MSSprite("NWKQ2_LSBoostIconPanel.png"), booster_(kLevelBoosters[position]) {
    // With unlock level 5, a player who has reached 4 gets a locked slot, one who has reached 5
    // does not. A locked slot has no badge_ and no tick_, so setState must not be called on it;
    // toggle and useIfTicked leave it alone.
    if (getReachLevelGlobal() < getBoostUnlockLevel(booster_)) {
        setPicture("NWKQ2_SSLSBoostLock.png");
        return;
    }
    addIcon(position);
    tick_ = createTPSprite(this, marks.tick, marks.corner, 1);
    badge_ = createTPSprite(this, marks.badge, marks.corner, 1);
    const Size box{badge_->width() - marks.countInset.width, badge_->height() - marks.countInset.height};
    // The shop may sell more while the slot is shown.
    auto* count = addLabel(badge_, "", centerOf(badge_), {.size = marks.countSize, .box = box, .bold = true});
    keepText(
        count,
        [this, count, plusScale = marks.plusScale, plus = marks.plusForNone] {
            const bool showPlus = plus && !isOwned();
            count->setScale(showPlus ? plusScale : 1);
            return showPlus ? "+" : std::to_string(getBoosterCount(booster_));
        },
        0.2f);
    // A booster already chosen for this level starts InUse, which toggle can't undo.
    setState(isBoosterEnable(booster_) ? State::InUse : State::Offered);
}

void BoosterSlot::addIcon(int position) {
    auto* base = createTPSprite(this, format("NWKQ2_LSBoostIcon%d.png", position + 1), centerOf(this));
    auto* top = createTPSprite(this, format("NWKQ2_LSBoostIcon%d_1.png", position + 1), centerOf(this));
    if (booster_ == kBoosterNoBurn) {
        top->run(forever(animate(Animation::numbered("KQ_LSBoostIcon1_1_", 1, 18, 0.1f))));
    } else if (booster_ == kBoosterInstantCook) {
        // Both loops take 3.2 s and so stay in step: 1.2 + 2 here, and 0.15 + 3 * 0.3 + 0.15 + 2
        // for the top.
        base->run(forever(rotateBy(1.2f, 360), delay(2)));
        top->run(forever(moveBy(0.15f, {0, 10}), repeat(sequence(rotateTo(0.15f, -5), rotateTo(0.15f, 5)), 3),
                         together(rotateTo(0.1f, 0), moveBy(0.15f, {0, -10})), delay(2)));
    } else {
        top->setAnchor({0.6f, 0.55f});
        top->run(forever(rotateBy(0.8f, 360), delay(2)));
        addCoinGliter(this, {{33, 54}, {16, 40}, {43, 28}});
    }
}

void BoosterSlot::setState(State state) {
    state_ = state;
    badge_->setVisible(state == State::Offered);
    tick_->setVisible(state != State::Offered);
}

void BoosterSlot::toggle() {
    if (state_ == State::Offered) {
        setState(State::Ticked);
    } else if (state_ == State::Ticked) {
        setState(State::Offered);
    }
}

void BoosterSlot::useIfTicked() {
    if (state_ != State::Ticked) return;
    decBooster(booster_);
    chooseBooster(booster_);
    // A second call finds InUse and spends nothing more.
    setState(State::InUse);
}

void BoosterSlot::markSuggested() {
    auto* mark = createTPSprite(this, "LSBoostREcom.png", {39, 68}, 1);
    addLabel(mark, phrase("Suggest"), {41, 11}, {.size = 20, .box = {78, 22}});
    mark->run(forever(scaleTo(0.35f, 1.1f, 1), scaleTo(0.35f, 1)));
}
