/*
 * Builds the event's screen and carries its taps through to the stored progress. A ripe card leads
 * to takeGift and the Cook button to cook; both record their step and then meet in openReward,
 * which rebuilds the button, opens the gift popup and refreshes the cards when that closes. What
 * is shown comes from the saved state, so a step has to be stored before the part that reads it is
 * drawn again.
 */
#include "events/signature_dish/dish_popup.h"

#include <algorithm>

#include "engine/gfx/animation.h"
#include "events/event_list.h"
#include "events/reward_popup.h"
#include "events/signature_dish/dish_help.h"
#include "events/signature_dish/ingredient_card.h"
#include "widgets/hint_identities.h"

using namespace engine;

namespace {

// In the order of ingredients 1 to 4, with y growing upwards: 1 and 2 in the upper row, 3 and 4 in
// the lower one.
constexpr Vec2 kCardPlaces[kIngredientCount] = {{268, 382}, {471, 382}, {268, 164}, {471, 164}};
constexpr Vec2 kPot{845, 417};
constexpr int kZHelp = 1000;
// Under the lesson's explanation the board stays a little less than fully dimmed.
constexpr int kDimUnderHelp = 250;
constexpr float kAfterWelcomeWait = 0.5f;

}  // namespace

void SignatureDish_Popup::init() {
    giveWayAtEventEnd(*this, kEventSignatureDish);
    panel({568, 310}, {848, 535});
    TextLook headingLook = kTitleBarLook;
    headingLook.outline = {{227, 26, 80}, 2};
    addTitleBar(content(), phrase("Signature Dish"), {580, 566}, {}, headingLook);
    auto* cross = closeButton({975, 563}, {}, {.identity = kHintNever});
    // The cross takes it away 0.2 s after the tap, with no exit.
    leaveAtOnce();
    const auto openInfo = [this] {
        reportHintTap(this, kHintSignatureInfo);
        openPopup<SignatureDish_InfoPopup>(this, kZHelp);
    };
    onTap(picture("SDE_PopupHint.png", {197, 522}, 1), openInfo, {.identity = kHintSignatureInfo});
    addCountdown();
    addCards();
    addStove();
    addCookButton();

    // Reads cards_, so it may run only after addCards has filled it. The times overlap: the board
    // starts first, then the cards in ingredient order, and the cross comes last.
    const auto popIn = [this, cross] {
        content()->setVisible(true);
        enter({{0.1f, {content()}},
               {0.2f, {cards_[0]}},
               {0.3f, {cards_[1]}},
               {0.4f, {cards_[2]}},
               {0.5f, {cards_[3]}},
               {0.6f, {cross}}});
    };
    if (!isHintAvailable) return popIn();
    dimmer()->setOpacity(kDimUnderHelp);
    content()->setVisible(false);
    // Under the tutorial the popup shows as it stands once its welcome goes, with no pop-in, and takes no tap for
    // half a second.
    openPopup<SignatureDish_Welcome>(this, kZHelp)->onClose([this] {
        content()->setVisible(true);
        lockFor(kAfterWelcomeWait);
    });
}

void SignatureDish_Popup::addCountdown() {
    auto* plate = picture("SDE_TimerBack.png", {568, 523}, 1);
    auto* clock = createTPSprite(plate, "SDE_TimerIcon.png", {-10, plate->height() / 2 + 2});
    auto* time = addLabel(plate, "", centerOf(plate),
                          {.font = kFontDisplay, .size = 25, .box = {80, 25}, .color = {94, 27, 21}});
    // The callback does two jobs: it supplies the text, and it hides the clock picture when no
    // seconds are left, so that a text without a countdown stands alone.
    keepText(time, [clock] {
        clock->setVisible(eventSecondsLeft(kEventSignatureDish) > 0);
        return eventCountdownText(kEventSignatureDish);
    });
}

void SignatureDish_Popup::addCards() {
    for (int ingredient = 1; ingredient <= kIngredientCount; ++ingredient) {
        auto* card = cards_[ingredient - 1] = content()->add<IngredientCard>(ingredient);
        card->setPosition(kCardPlaces[ingredient - 1]);
        // The tap is taken for any gift not yet taken, even one whose ingredient is still short;
        // takeGift makes that second check itself.
        onTap(
            card, [this, ingredient] { takeGift(ingredient); },
            {.delay = 0, .identity = kHintNever, .when = [ingredient] { return !isIngredientGiftTaken(ingredient); }});
        onTap(card->findButton(), [this, ingredient] { showSources(ingredient); },
              {.delay = 0, .identity = kHintNever});
    }
}

void SignatureDish_Popup::addStove() {
    picture("SDE_PlateBase.png", {775, 321});
    picture("SDE_PlateStove.png", {845, 357});
    picture("SDE_PlateStoveOn.png", {845, 362})->run(forever(scaleTo(0.2f, 1.04f, 1.1f), scaleTo(0.2f, 1)));
    picture("SDE_PlateStovePot0.png", kPot);
    picture("SDE_StoveRawLiqAnim0.png", kPot)
        ->run(forever(animate(Animation::numbered("SDE_StoveRawLiqAnim", 0, 15, 0.08f))));

    plate_ = picture("SDE_IngrediantPlate0.png", {712, 245}, 2);
    // Rebuilds the plate from the saved marks, without the pop, so that a reopened screen shows
    // the food already won.
    for (int ingredient = 1; ingredient <= kIngredientCount; ++ingredient) {
        if (isIngredientGiftTaken(ingredient)) showOnPlate(ingredient, false);
    }
}

// The second ingredient is the sauce under the rest, and the last brings the garnish with it.
void SignatureDish_Popup::showOnPlate(int ingredient, bool pops) {
    // Layers match ingredients except at the end: ingredient 3 adds layer 3, while ingredient 4
    // adds layers 4 and 5. Layer 2 gets z 0 and the others their own number, so it lies lowest
    // whichever gift was taken first.
    const int lastLayer = ingredient == kIngredientCount ? ingredient + 1 : ingredient;
    for (int layer = ingredient; layer <= lastLayer; ++layer) {
        auto* food = createTPSprite(plate_, format("SDE_IngrediantPlate%d.png", layer), centerOf(plate_),
                                    layer == 2 ? 0 : layer);
        if (!pops) continue;
        food->setScale(0);
        // For the last ingredient, layer 4 pops at once and layer 5 follows 0.1 s later. Both are
        // done after 0.3 s, inside the half second that takeGift waits.
        food->run(sequence(delay(layer > ingredient ? 0.1f : 0), scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)));
    }
}

// The button's look depends on canCookDish, so it is built anew whenever that may have changed,
// and the former one is removed first. Once the dish is cooked the new button is gray and hidden.
void SignatureDish_Popup::addCookButton() {
    if (cook_) cook_->removeFromParent();
    const bool ready = canCookDish();
    const ButtonLook look{.color = ready ? ButtonColor::Green : ButtonColor::Gray,
                          .size = {270, 85},
                          .fontSize = 45,
                          .icon = ready ? "SDE_CookBtnGift1.png" : "SDE_CookBtnGift2.png",
                          // The word stands left of the middle and the gift near the right end.
                          .layout = ButtonLayout{.text = {-30, 0}, .textBox = {140, 45}, .icon = {65, 0}},
                          .outline = ready ? Color{6, 95, 0} : Color{84, 84, 96}};
    cook_ = button(phrase("Cook"), {772, 109}, look, [this] { cook(); }, {.identity = kHintNever, .when = canCookDish});
    cook_->setVisible(!isDishCooked());
    if (!ready) cook_->setOpacity(250);
    if (ready) cook_->run(forever(scaleTo(0.3f, 1.1f), scaleTo(0.3f, 1)));
}

// The icons of the events that can give the ingredient, for two seconds under its Find button.
void SignatureDish_Popup::showSources(int ingredient) {
    constexpr const char* kName = "Sources";
    constexpr float kPitch = 80;
    // An earlier tag goes first, so that a second tap on Find does not leave two. It is looked up
    // by name because a tag removes itself after its time, and a kept pointer would then dangle.
    content()->removeChild(kName);

    std::vector<IngredientSource> sources = ingredientSources();
    std::erase_if(sources, [=](const IngredientSource& source) {
        return !source.gives(ingredient) || !isEventActive(source.event, false);
    });
    const float width = kPitch * static_cast<float>(sources.size());
    // The tag belongs to the board and not to the card, so the middle of the button's lower edge
    // is taken in world coordinates and brought into the board's. Anchored at its top, the tag
    // hangs down from there.
    const Rect find = cards_[ingredient - 1]->findButton()->worldBox();
    auto* tag = createSC9Sprite(content(), "SDE_FindInfoTag.png", content()->toLocal({find.center().x, find.bottom()}),
                                {std::max(width, kPitch), 84}, 10);
    tag->setName(kName);
    tag->setAnchor({0.5f, 1});
    // Three sources make a tag 240 wide with icons at 40, 120 and 200. With no source the tag
    // keeps the width of one icon and stays empty.
    float x = (tag->width() - width) / 2 + kPitch / 2;
    for (const IngredientSource& source : sources) {
        createTPSprite(tag, GetEventIconImage(source.event), {x, tag->height() / 2 - 5})->setScale(0.7f);
        x += kPitch;
    }
    tag->setScale(0);
    tag->run(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1), delay(2), removeSelf()));
}

void SignatureDish_Popup::takeGift(int ingredient) {
    if (!isIngredientGiftWaiting(ingredient)) return;
    showOnPlate(ingredient, true);
    cards_[ingredient - 1]->showAsTaken();
    // The food and the tick show at once, but the gift is recorded after the wait. The mark must
    // precede openReward, or the fourth gift would leave the Cook button gray.
    lockThen(0.5f, [this, ingredient] {
        markIngredientGiftTaken(ingredient);
        openReward(2);
    });
}

void SignatureDish_Popup::cook() {
    // Marked before openReward, so that the rebuilt button is already hidden behind the reward.
    markDishCooked();
    openReward(3);
}

void SignatureDish_Popup::openReward(int cards) {
    addCookButton();
    // The reward may itself be an ingredient.
    SignatureDish_GiftPopup::open(this, cards)->onClose([this] {
        // Any card may have gained, so all are refreshed. The button needs no second rebuild: it
        // depends on gifts taken, not on amounts gathered.
        for (IngredientCard* card : cards_) card->refresh();
    });
}
