/*
 * Lists the shifts of restaurant 1, three for each of its ten levels, as constant rows. In the
 * orders column a space parts the customers and a plus joins the dishes of one customer: "2 1 2
 * 2+2 2+1" is five customers, the last wanting recipes 2 and 1. Recipes count from 1 in the order
 * of the recipe table, so 1 is the shake and 2 the Sweet Cake. A number may appear only from the
 * level that unlocks its recipe: 3 from level 3, 4 from level 5, 5 from level 7 and 6 from level
 * 8.
 */
#include "restaurants/r01/t1_cfg.h"

using namespace goals;

namespace {

// clang-format off
constexpr ShiftRow kShifts[] = {
    // level, shift, goal, limit, special goal, patience, interval, first delay, orders
    { 1, 1, coins(28),  customers(5),  kFree, 24, 4.5,  3,    "2 1 2 2+2 2+1"},
    { 1, 2, coins(59),  customers(8),  kFree, 24, 4.6,  3,    "2 2+1 2 2+1 2+2 2+2 1 2+1"},
    { 1, 3, coins(68),  customers(9),  kFree, 24, 4.5,  3,    "2 1 2+2 1 2 2+1 2 2+1 1"},
    { 2, 1, coins(38),  customers(6),  kFree, 22, 4.6,  2.5,  "2+2 1 2+2 1 2 1"},
    { 2, 2, coins(69),  customers(8),  kFree, 24, 5.5,  2.5,  "2 2+2 1 2+1 2+1 2 2+2 2+1"},
    { 2, 3, coins(73),  customers(9),  kFree, 22, 4.5,  2,    "2+1 2+1 2+2 1 2+2 1 2 2+1"},
    { 3, 1, coins(68),  customers(8),  kFree, 24, 4.5,  2,    "3 3 1 2+1 2 1 3+3 2"},
    { 3, 2, coins(69),  customers(8),  kFree, 24, 4.5,  2.5,  "3 1 2+3 3+1 3 2 3+1 3"},
    { 3, 3, coins(88),  customers(9),  kFree, 25, 6,    3,    "3+3 3+1 1 2 3+3 2 3+3 1 1"},
    { 4, 1, coins(89),  customers(9),  kFree, 24, 4.4,  2,    "3 1 2+3 2 3+1 3 1 2+1 3"},
    { 4, 2, coins(93),  customers(10), kFree, 26, 4.6,  2,    "3+3 1 2+3 1 3+1 3 2+3 1 3+1 3"},
    { 4, 3, coins(108), customers(10), kFree, 24, 4.5,  3,    "3+3 3+1 2 3+3 1 3+1 2 3+3 3+1 3"},
    { 5, 1, coins(123), customers(9),  kFree, 25, 4.4,  2,    "4 4+1 2 4+1 1 3+3 4+1 2+2 3+1"},
    { 5, 2, coins(109), customers(10), kFree, 26, 5,    2,    "4 2+1 3+3 4 2+1 2+3 4+1 3+1 4 2"},
    { 5, 3, coins(138), customers(10), kFree, 24, 6,    3,    "2+3 3+1 4 3+3 2+1 4 1 3+3 4+4 1"},
    { 6, 1, coins(150), customers(12), kFree, 24, 4.2,  2.5,  "4+1 3 4+4 4+1 2+2 4+1 1 3+3+3 1 4+1 4+1 2+2"},
    { 6, 2, coins(152), customers(12), kFree, 22, 4.2,  2,    "3 4+3 1 4+3 3+1 3+1 2 2+4 1+1 3 3 3+1"},
    { 6, 3, coins(180), customers(13), kFree, 24, 4,    2,    "2 3+3+1 4 3+2 4+1 4+1 3+3 4 2+1 3+3 2+4 1+1 2+1"},
    { 7, 1, dishes(12), customers(11), kFree, 22, 4.2,  2,    "5+1 3+1 2 5+3 1+1 3+5 5+1 5 3+3 2+1 5"},
    { 7, 2, dishes(14), customers(12), kFree, 22, 4.2,  2,    "5 3+1 2+5 2+1 3+3 1 4+5 2 3+1 3+5 3+1 2"},
    { 7, 3, dishes(15), customers(12), kFree, 24, 4,    2,    "5 3+5 1+1 4 2+1 4+1 3+1 5+5 4+1 5 4+4+1 2+1"},
    { 8, 1, dishes(10), customers(8),  kFree, 26, 5.2,  2.5,  "6+1 2+3 3 5+3 1 2+3 6 1+1 4"},
    { 8, 2, dishes(15), customers(11), kFree, 26, 5.1,  1.5,  "3+5 5+1 4 3+4 6+1 2+3 1+1 5+5 6 3+1 2+1"},
    { 8, 3, dishes(20), customers(13), kFree, 24, 3.8,  2,    "5+3 3+1 1+1 6+4 3+3 2+5+1 6 3+5 4+4 3+6+1 5+3 6+6 2+1"},
    { 9, 1, coins(250), customers(12), kFree, 22, 3.7,  2,    "3+5 1 4+1 5+6 3+1 2+4 5+6+1 1+1 2+5 2+1 6+4 5+1"},
    { 9, 2, coins(270), customers(14), kFree, 25, 3.4,  2,    "3+5 1+1 6+4 3+1 5+6 1+1 5+6+1 2+3 3+1 4+6 2+3+4 6+1 5+3 5+1"},
    { 9, 3, coins(290), customers(14), kFree, 24, 3.2,  2,    "5+3 6+4+1 1+1 2+3+1 3+5 2+5+6 3+1 3+5 1+1 3+1 5+1 2+1 4+4 6+6+1"},
    {10, 1, dishes(18), customers(12), kFree, 22, 3.4,  2,    "2+2 3+1 5+3+1 4+4 6+6 1+1 3+3 6+1 2+1 2+3+4 1+1 2+5"},
    {10, 2, dishes(22), customers(15), kFree, 24, 3.2,  2,    "3+1 5+1 3+5 4+6+1 6+3 3+1 6+6+1 1+1 4+4+1 5+1 4+4 1+1 5+5 3+3+1 1+1"},
    {10, 3, dishes(25), customers(14), kFree, 24, 3.1,  2,    "1+1 3+3 6+6+1 2+2 4+4 6+6 3+3 4+4+4 5+5 1+1+1 6+6 5+5 4+4 1+1+1"},
};
// clang-format on

}  // namespace

// Returns a view of the rows, not a copy. The array lives as long as the program and is a
// compile-time constant, so the view stays valid and can be used even while other globals are
// being set up. Its length comes from the array, so an added row needs no count changed. When
// changing a goal, check it against the orders: shift 1 of level 7 asks for 12 dishes, and its
// eleven customers order 19.
std::span<const ShiftRow> r01::shifts() {
    return kShifts;
}
