/*
 * Draws one ingredient's card and keeps it in step with the saved progress. The constructor builds
 * the parts once and ends in refresh, which can be called again after any gain. The taken look is
 * a separate step because the popup shows it before the gift is recorded.
 */
#include "events/signature_dish/ingredient_card.h"

#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "events/gifts.h"
#include "events/signature_dish/signature_dish.h"

using namespace engine;

IngredientCard::IngredientCard(int ingredient) : MSSprite("SDE_IngredientBack.png"), ingredient_(ingredient) {
    const float middle = width() / 2;
    createTPSprite(this, DBGetGiftImage(ingredientGift(ingredient).type), centerOf(this, {0, 10}));

    find_ = createTPSprite(this, "SDE_IngredientBtnFind.png", {middle, height() - 5});
    createTPSprite(find_, "SDE_IngredientBtnFindGlass.png", {find_->width() - 20, find_->height() / 2});
    addLabel(find_, phrase("Find"), centerOf(find_, {-13, 2}),
             {.font = kFontDisplay, .size = 30, .box = {60, 35}, .outline = {{0, 75, 123}, 2}});

    bar_ = addProgressBar(this, "SDE_IngredientProgressBack.png", "SDE_IngredientProgress.png", {middle - 12, 25});
    count_ = addLabel(this, "", {middle - 12, 53}, {.size = 25, .box = {110, 30}, .color = kInk, .bold = true});
    gift_ = createTPSprite(this, "SDE_IngredientGift.png", {width() - 32, 12}, 2);
    gift_->setAnchor({0.5f, 0});
    tick_ = createTPSprite(this, "SDE_IngredientTick.png", {32, height() - 34}, 2);
    tick_->setVisible(false);
    refresh();
}

void IngredientCard::refresh() {
    const int value = getSDEIngredientValue(ingredient_);
    const int target = SDishTotalIngredient[ingredient_ - 1];
    count_->setText(format("%d/%d", value, target));
    // Ingredient 1 at 100 of its 400 fills the bar to 25.
    bar_->setPercentage(100 * static_cast<float>(value) / static_cast<float>(target));

    if (isIngredientGiftTaken(ingredient_)) showAsTaken();
    // A gift that already hops is left alone; otherwise each refresh would add another endless
    // action to the same picture.
    if (!isIngredientGiftWaiting(ingredient_) || gift_->isActing()) return;
    // Drawn for each card, so that waiting gifts need not hop in step.
    const float beat = lookFloat(0.15f, 0.2f);
    gift_->run(forever(scaleTo(beat, 1.2f, 0.9f), scaleTo(beat, 0.9f, 1.2f), scaleTo(beat, 1), delay(0.5f)));
}

void IngredientCard::showAsTaken() {
    setOpacity(150);
    bar_->setOpacity(100);
    bar_->parent()->setOpacity(100);
    tick_->setVisible(true);
    find_->setVisible(false);
    gift_->stopAllActions();
    // Stopping the hop can leave the picture stretched in mid-beat, so its scale is put back.
    gift_->setScale(1);
    gift_->setPicture("SDE_IngredientGiftOpen.png");
}
