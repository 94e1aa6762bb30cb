/*
 * Keeps the event's progress as saved values: an amount and a taken mark for each ingredient, and
 * one mark for the cooked dish. Whether a gift waits or the dish can be cooked is worked out from
 * these at each call, so nothing has to be kept in step. A shift's find goes to an ingredient
 * still short of its target, and a new arming of the event clears everything.
 */
#include "events/signature_dish/signature_dish.h"

#include <algorithm>

#include "engine/core/random.h"
#include "events/gifts.h"
#include "state/language.h"
#include "state/stored.h"
#include "widgets/tags.h"

using namespace engine;

namespace {

constexpr const char* kValueKey = "SDEIngredientValue%d";
constexpr const char* kTakenKey = "SDEIngredientDone%d";
constexpr const char* kCookedKey = "ISSDishEventComplete";

constexpr int kIngredients[kIngredientCount] = {1, 2, 3, 4};
constexpr int kEarnable[kIngredientCount] = {7, 5, 4, 5};

// Ingredients count from 1, and at() throws for a number outside 1 to 4.
bool isGathered(int ingredient) {
    return getSDEIngredientValue(ingredient) >= SDishTotalIngredient.at(ingredient - 1);
}

void SDEIngredientValueReset() {
    for (const int ingredient : kIngredients) {
        saveInt(format(kValueKey, ingredient), 0);
        saveInt(format(kTakenKey, ingredient), 0);
    }
    // This mark has to go as well: left set, it would make canCookDish refuse the new dish.
    saveBool(kCookedKey, false);
}

void activateSDishEvent() {
    if (armForNewRestaurant(kEventSignatureDish, "SDishActivateTruck")) SDEIngredientValueReset();
}

bool isAnyGiftWaiting() {
    return std::ranges::any_of(kIngredients, isIngredientGiftWaiting);
}

// What was earned in time can be had afterwards.
EventEntrance entrance() {
    const bool open = isEventActive(kEventSignatureDish, true) || isAnyGiftWaiting() || canCookDish();
    return open ? EventEntrance{kPopupSignatureDish} : eventIsFinished();
}

void bankShift(std::vector<EventCollectable>& shown) {
    const std::vector<int> wanted = wantedIngredients();
    // There is nothing to pick from when the event is not running or all targets are met, and
    // randomPick gets a list with at least one entry.
    if (wanted.empty()) return;
    const Gift find = ingredientGift(randomPick(wanted));
    shown.push_back({DBGetGiftImage(find.type), find.count});
    creditGift(find);
}

}  // namespace

const EventRules kSignatureDishRules{
    .activate = activateSDishEvent,
    .entrance = entrance,
    .hasReward = isAnyGiftWaiting,
    .bankShift = bankShift,
    .endsEarly = isDishCooked,
};

int getSDEIngredientValue(int ingredient) {
    return storedCount(format(kValueKey, ingredient));
}

// Adds to the stored amount instead of replacing it. Ingredient 1 at 395 with an amount of 3 gains
// the larger 7, and the sum of 402 is cut to 400.
void setSDEIngredientValue(int ingredient, int amount) {
    const int target = SDishTotalIngredient.at(ingredient - 1);
    const int gain = std::max(amount, getSDEIngredientEarnable(ingredient));
    saveInt(format(kValueKey, ingredient),
            std::min(std::min(getSDEIngredientValue(ingredient), target) + gain, target));
}

// A number outside 1 to 4 gives 0 here, with no exception.
int getSDEIngredientEarnable(int ingredient) {
    return ingredient >= 1 && ingredient <= kIngredientCount ? kEarnable[ingredient - 1] : 0;
}

// The list is taken by value, so it can be thinned in place and the caller's own stays whole.
std::vector<int> wantedIngredients(std::vector<int> among) {
    if (!isEventActive(kEventSignatureDish, true)) return {};
    std::erase_if(among, isGathered);
    return among;
}

bool isIngredientGiftWaiting(int ingredient) {
    return isGathered(ingredient) && !isIngredientGiftTaken(ingredient);
}

bool isIngredientGiftTaken(int ingredient) {
    return store().getInt(format(kTakenKey, ingredient)) >= 1;
}

void markIngredientGiftTaken(int ingredient) {
    saveInt(format(kTakenKey, ingredient), 1);
}

// False again once the dish is cooked, so the last reward is offered once.
bool canCookDish() {
    return !isDishCooked() && std::ranges::all_of(kIngredients, isIngredientGiftTaken);
}

bool isDishCooked() {
    return store().getBool(kCookedKey);
}

void markDishCooked() {
    saveBool(kCookedKey, true);
}

bool IngredientSource::gives(int ingredient) const {
    return std::ranges::count(ingredients, ingredient) > 0;
}

// Built at the first call and shared from then on; a caller that wants to filter the list must
// copy it, as showSources does.
const std::vector<IngredientSource>& ingredientSources() {
    static const std::vector<IngredientSource> sources{
        {kEventDeliveryBox, phrase("Collect Tickets"), {1, 2}},
        {kEventSignatureDish, phrase("Complete Special Event"), {1, 2, 3, 4}},
        {kEventMiniGame, phrase("Complete Minigame"), {3, 4}},
        {kEventLevel, phrase("Complete Any Level"), {1, 2, 3, 4}},
        {kEventTournament, phrase("Win Tournaments"), {1, 2, 3}},
        {kEventBlossomPlant, phrase("Blossom Plant"), {4}},
        {kEventRollDice, phrase("Roll The Dice"), {3, 4}},
        {kEventPickPlate, phrase("Pick The Plate"), {1, 2}},
    };
    return sources;
}
