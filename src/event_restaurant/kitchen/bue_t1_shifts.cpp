// The event's shifts are restaurant 6's: its waffles are burgers here, its sizzlers milk shakes, and so on.
#include <string>

#include "event_restaurant/kitchen/bue_t1_cfg.h"
#include "restaurants/r06/t6_cfg.h"

namespace {

// The three toppings of the first family unlock in another order, so their dishes have other numbers.
int correspondingDish(int recipe) {
    switch (recipe) {
        case r06::kChocolateWaffle: return bue::kFriesBurger;
        case r06::kIceCreamWaffle: return bue::kSauceBurger;
        case r06::kFullWaffle: return bue::kBurgerCombo;
        default: return recipe;
    }
}

std::string ordersOf(const ShiftRow& row) {
    std::string line;
    for (const std::vector<int>& order : parseOrders(row.orders)) {
        for (const int recipe : order) line += std::to_string(correspondingDish(recipe) - kFirstRecipe + 1) + '+';
        line.back() = ' ';
    }
    line.pop_back();
    return line;
}

struct Table {
    Table() {
        for (const ShiftRow& row : rows) lines.push_back(ordersOf(row));
        for (std::size_t index = 0; index < rows.size(); ++index) rows[index].orders = lines[index].c_str();
    }

    std::vector<ShiftRow> rows{r06::shifts().begin(), r06::shifts().end()};
    std::vector<std::string> lines;
};

}  // namespace

std::span<const ShiftRow> bue::shifts() {
    static const Table table;
    return table.rows;
}
