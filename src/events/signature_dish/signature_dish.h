// Signature Dish: six days to gather four ingredients. Each complete one gives a gift; with all four gifts taken the
// dish is cooked for a last one, which ends the event. Ingredients count from 1.
#pragma once

#include <array>

#include "events/event_registry.h"

inline constexpr int kIngredientCount = 4;
inline constexpr std::array<int, kIngredientCount> SDishTotalIngredient{400, 300, 200, 300};

extern const EventRules kSignatureDishRules;

// Gathering. Each find adds at least the earnable amount, and none goes beyond the target.
int getSDEIngredientValue(int ingredient);
void setSDEIngredientValue(int ingredient, int amount);
int getSDEIngredientEarnable(int ingredient);
// Those among them that are short of their target; none unless the event runs.
std::vector<int> wantedIngredients(std::vector<int> among = {1, 2, 3, 4});

// The gifts, and the dish.
bool isIngredientGiftWaiting(int ingredient);
bool isIngredientGiftTaken(int ingredient);
void markIngredientGiftTaken(int ingredient);
bool canCookDish();
bool isDishCooked();
void markDishCooked();

// Where ingredients are found, as the event's popups tell it.
struct IngredientSource {
    EventKind event;
    const char* text;
    std::vector<int> ingredients;

    bool gives(int ingredient) const;
};
const std::vector<IngredientSource>& ingredientSources();
