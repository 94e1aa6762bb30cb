// Every restaurant of the game, one line each, and the screens that the lower rooms open without naming them.
#include "app/catalog.h"

#include "engine/scene/node.h"
#include "event_restaurant/kitchen/bue_t1_cfg.h"
#include "event_restaurant/kitchen/bue_truck1.h"
#include "event_restaurant/level_complete.h"
#include "event_restaurant/screen/build_up_screen.h"
#include "restaurants/r01/t1_cfg.h"
#include "restaurants/r01/t1_donut.h"
#include "restaurants/r02/t2_burger.h"
#include "restaurants/r02/t2_cfg.h"
#include "restaurants/r03/t3_cake.h"
#include "restaurants/r03/t3_cfg.h"
#include "restaurants/r04/t4_cfg.h"
#include "restaurants/r04/t4_chicken.h"
#include "restaurants/r05/t5_cfg.h"
#include "restaurants/r05/t5_puff_pastry.h"
#include "restaurants/r06/t6_cfg.h"
#include "restaurants/r06/t6_ice.h"
#include "restaurants/r07/t7_cfg.h"
#include "restaurants/r07/t7_omlet.h"
#include "restaurants/r08/t8_cfg.h"
#include "restaurants/r08/t8_crispy_chicken.h"
#include "restaurants/r09/t9_cfg.h"
#include "restaurants/r09/t9_cutlet.h"
#include "restaurants/r10/t10_cfg.h"
#include "restaurants/r10/t10_meat.h"
#include "restaurants/r11/t11_bread_bowl.h"
#include "restaurants/r11/t11_cfg.h"
#include "restaurants/r12/t12_cfg.h"
#include "restaurants/r12/t12_crispy_chicken.h"
#include "restaurants/r13/t13_beaver_tail.h"
#include "restaurants/r13/t13_cfg.h"
#include "restaurants/r14/t14_cfg.h"
#include "restaurants/r14/t14_cream_roll.h"
#include "restaurants/r15/t15_cfg.h"
#include "restaurants/r15/t15_nutella_taiyaki.h"
#include "restaurants/r16/t16_cfg.h"
#include "restaurants/r16/t16_confit.h"
#include "restaurants/r17/t17_cfg.h"
#include "restaurants/r17/t17_cresent_roll.h"
#include "restaurants/r18/t18_cfg.h"
#include "restaurants/r18/t18_kofta.h"
#include "restaurants/r19/t19_cfg.h"
#include "restaurants/r19/t19_crab.h"
#include "restaurants/r20/t20_cfg.h"
#include "restaurants/r20/t20_cutlet_rice.h"
#include "restaurants/r21/t21_cfg.h"
#include "restaurants/r21/t21_peking_duck.h"
#include "restaurants/r22/t22_cfg.h"
#include "restaurants/r22/t22_pie.h"
#include "restaurants/r23/t23_cfg.h"
#include "restaurants/r23/t23_christmas_pie.h"
#include "restaurants/r24/t24_cfg.h"
#include "restaurants/r24/t24_cutlet.h"
#include "restaurants/r25/t25_cfg.h"
#include "restaurants/r25/t25_corn_dog.h"
#include "restaurants/r26/t26_cfg.h"
#include "restaurants/r26/t26_steak.h"
#include "restaurants/r27/t27_cfg.h"
#include "restaurants/r27/t27_ham_cheese_hot_dog.h"
#include "restaurants/r28/t28_cfg.h"
#include "restaurants/r28/t28_dhuleti.h"
#include "restaurants/r29/t29_cfg.h"
#include "restaurants/r29/t29_easter_bento.h"
#include "restaurants/r30/t30_cfg.h"
#include "restaurants/r30/t30_fish_amok.h"
#include "restaurants/r31/t31_cfg.h"
#include "restaurants/r31/t31_golden_corn.h"
#include "restaurants/r32/t32_cfg.h"
#include "restaurants/r32/t32_chicken_cheese_balls.h"
#include "restaurants/r33/t33_cfg.h"
#include "restaurants/r33/t33_taginelamb.h"
#include "restaurants/r34/t34_cfg.h"
#include "restaurants/r34/t34_zaatar_roll.h"
#include "restaurants/r35/t35_cfg.h"
#include "restaurants/r35/t35_omlet_bbang.h"
#include "restaurants/r36/t36_cfg.h"
#include "restaurants/r36/t36_moon_fill.h"
#include "restaurants/r37/t37_cfg.h"
#include "restaurants/r37/t37_salmon.h"
#include "restaurants/r38/t38_cfg.h"
#include "restaurants/r38/t38_fish_sizzler.h"
#include "restaurants/r39/t39_cfg.h"
#include "restaurants/r39/t39_seafood.h"
#include "restaurants/r40/t40_cfg.h"
#include "restaurants/r40/t40_grilled_steak.h"
#include "restaurants/r41/t41_bbq_noodle.h"
#include "restaurants/r41/t41_cfg.h"
#include "restaurants/r42/t42_bean_soup.h"
#include "restaurants/r42/t42_cfg.h"
#include "restaurants/r43/t43_cfg.h"
#include "restaurants/r43/t43_egg_kabab.h"
#include "restaurants/r44/t44_cfg.h"
#include "restaurants/r44/t44_waffle.h"
#include "restaurants/r45/t45_cfg.h"
#include "restaurants/r45/t45_shrimp.h"
#include "restaurants/r46/t46_beavertails.h"
#include "restaurants/r46/t46_cfg.h"
#include "state/packs.h"
#include "state/registry.h"
#include "widgets/overlay.h"
#include "worldmap/level_screen.h"

#include <vector>

using namespace engine;

namespace {

// Makes one row of the catalogue out of a configuration class, a cooking class and the facts. The
// two classes are used inside lambdas that capture nothing, so a row carries a number, a pointer
// and two plain functions, and building the catalogue builds neither a configuration nor a
// kitchen. Config has to be default-constructible and convert to Restaurant&. The address of the
// facts goes into the row, so they must outlive it: pass a lasting constant, not a temporary,
// which the const reference would accept without complaint.
template <class Config, class Cooking>
RestaurantEntry restaurant(const RestaurantFacts& facts) {
    // The values are matched to the fields of RestaurantEntry by position, so a change of order
    // there has to be followed here. The number is read out of the facts, which keeps the row and
    // its facts from disagreeing about it.
    return {facts.truck, &facts,
            []() -> Restaurant& {
                // Each pair of classes has its own object here, made on the first call and kept
                // until the program ends. What is changed in it is therefore still there at the
                // next call. T8_CrispyChicken and T12_CrispyChicken come with different
                // configurations and so share nothing, whereas two rows with the very same pair of
                // classes would share one object even if their facts differed.
                static Config config;
                return config;
            },
            [](Restaurant& config) { return Kitchen::open<Cooking>(config); }};
}

// The rows are built on the first call, and later calls return the same vector. The first row has
// a duty of its own: worldMap falls back on its truck, so putting another restaurant in front
// changes which map is shown for a number without one. The classes and the facts of a row are
// matched by hand, as the template does not link them: T9_Cutlet given r24::kFacts would be
// accepted by it just as readily as T24_Cutlet. The event restaurant closes the list.
const std::vector<RestaurantEntry>& restaurants() {
    // clang-format off
    static const std::vector<RestaurantEntry> catalog{
        restaurant<T1_Cfg, T1_Donut>(r01::kFacts),
        restaurant<T2_Cfg, T2_Burger>(r02::kFacts),
        restaurant<T3_Cfg, T3_Cake>(r03::kFacts),
        restaurant<T4_Cfg, T4_Chicken>(r04::kFacts),
        restaurant<T5_Cfg, T5_PuffPastry>(r05::kFacts),
        restaurant<T6_Cfg, T6_Ice>(r06::kFacts),
        restaurant<T7_Cfg, T7_Omlet>(r07::kFacts),
        restaurant<T8_Cfg, T8_CrispyChicken>(r08::kFacts),
        restaurant<T9_Cfg, T9_Cutlet>(r09::kFacts),
        restaurant<T10_Cfg, T10_Meat>(r10::kFacts),
        restaurant<T11_Cfg, T11_BreadBowl>(r11::kFacts),
        restaurant<T12_Cfg, T12_CrispyChicken>(r12::kFacts),
        restaurant<T13_Cfg, T13_BeaverTail>(r13::kFacts),
        restaurant<T14_Cfg, T14_CreamRoll>(r14::kFacts),
        restaurant<T15_Cfg, T15_NutellaTaiyaki>(r15::kFacts),
        restaurant<T16_Cfg, T16_Confit>(r16::kFacts),
        restaurant<T17_Cfg, T17_CresentRoll>(r17::kFacts),
        restaurant<T18_Cfg, T18_Kofta>(r18::kFacts),
        restaurant<T19_Cfg, T19_Crab>(r19::kFacts),
        restaurant<T20_Cfg, T20_CutletRice>(r20::kFacts),
        restaurant<T21_Cfg, T21_PekingDuck>(r21::kFacts),
        restaurant<T22_Cfg, T22_Pie>(r22::kFacts),
        restaurant<T23_Cfg, T23_ChristmasPie>(r23::kFacts),
        restaurant<T24_Cfg, T24_Cutlet>(r24::kFacts),
        restaurant<T25_Cfg, T25_CornDog>(r25::kFacts),
        restaurant<T26_Cfg, T26_Steak>(r26::kFacts),
        restaurant<T27_Cfg, T27_HamCheeseHotDog>(r27::kFacts),
        restaurant<T28_Cfg, T28_Dhuleti>(r28::kFacts),
        restaurant<T29_Cfg, T29_EasterBento>(r29::kFacts),
        restaurant<T30_Cfg, T30_FishAmok>(r30::kFacts),
        restaurant<T31_Cfg, T31_GoldenCorn>(r31::kFacts),
        restaurant<T32_Cfg, T32_ChickenCheeseBalls>(r32::kFacts),
        restaurant<T33_Cfg, T33_Taginelamb>(r33::kFacts),
        restaurant<T34_Cfg, T34_ZaatarRoll>(r34::kFacts),
        restaurant<T35_Cfg, T35_OmletBbang>(r35::kFacts),
        restaurant<T36_Cfg, T36_MoonFill>(r36::kFacts),
        restaurant<T37_Cfg, T37_Salmon>(r37::kFacts),
        restaurant<T38_Cfg, T38_FishSizzler>(r38::kFacts),
        restaurant<T39_Cfg, T39_SeaFood>(r39::kFacts),
        restaurant<T40_Cfg, T40_GrilledSteak>(r40::kFacts),
        restaurant<T41_Cfg, T41_BbqNoodle>(r41::kFacts),
        restaurant<T42_Cfg, T42_BeanSoup>(r42::kFacts),
        restaurant<T43_Cfg, T43_EggKabab>(r43::kFacts),
        restaurant<T44_Cfg, T44_Waffle>(r44::kFacts),
        restaurant<T45_Cfg, T45_Shrimp>(r45::kFacts),
        restaurant<T46_Cfg, T46_Beavertails>(r46::kFacts),
        restaurant<BUE_T1_Cfg, BUE_Truck1>(bue::kFacts),
    };
    // clang-format on
    return catalog;
}

// Builds a new screen at each call and hands its ownership to the caller. A number without a map
// still leads to a screen, that of the first restaurant.
std::unique_ptr<Node> worldMap(int truck) {
    // Decided before any facts are looked up, since the event restaurant has a screen class of its
    // own and must not reach the LevelScreen below, whatever map its facts may hold.
    if (truck == kEventTruck) return make<BUE_UpgradeScreen1>();
    const RestaurantFacts* facts = findFacts(truck);
    // The inner parentheses choose the facts, and the map is taken from the chosen ones. If truck
    // 5 has facts with a map, that map is used; if its facts are null, or their map is, the facts
    // of the first row's truck are looked up instead. That second lookup is dereferenced without a
    // test, so the first row must be one that findFacts knows and that has a map.
    return make<LevelScreen>(*(facts && facts->map ? facts : findFacts(restaurants().front().truck))->map);
}

// Takes no number, unlike worldMap, because a single class serves the event. The caller owns the
// new screen.
std::unique_ptr<Node> eventLevelComplete() {
    return make<BUE_LComplete>();
}

}  // namespace

// The screens are passed as functions, so nothing is built until one of them is called. The named
// fields must stay in the order in which the catalogue's type declares them, or the initialiser
// does not compile.
void installCatalog() {
    setCatalog({.restaurants = restaurants(), .worldMap = worldMap, .eventLevelComplete = eventLevelComplete});
    // The alert is handed over as a function too and is not shown here. The code that finds a
    // damaged pack can call it without depending on the widgets.
    tellPackDamageBy(showAlertOverScene);
}
