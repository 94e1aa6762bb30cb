// Every restaurant of the game, one line each, and the screens that the lower rooms open without naming them.
#include "engine/scene/node.h"
#include "event_restaurant/kitchen/bue_t1_cfg.h"
#include "event_restaurant/kitchen/bue_truck1.h"
#include "event_restaurant/level_complete.h"
#include "event_restaurant/screen/build_up_screen.h"
#include "foundation/registry.h"
#include "meta/title/main_screen.h"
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
#include "worldmap/level_screen.h"

#include <vector>

using namespace engine;

namespace {

template <class Config, class Kitchen>
RestaurantEntry restaurant(int truck) {
    return {truck,
            []() -> Restaurant& {
                static Config config;
                return config;
            },
            []() -> std::unique_ptr<Node> { return make<Kitchen>(); }};
}

}  // namespace

std::span<const RestaurantEntry> restaurantCatalog() {
    // clang-format off
    static const std::vector<RestaurantEntry> catalog{
        restaurant<T1_Cfg, T1_Donut>(1),
        restaurant<T2_Cfg, T2_Burger>(2),
        restaurant<T3_Cfg, T3_Cake>(3),
        restaurant<T4_Cfg, T4_Chicken>(4),
        restaurant<T5_Cfg, T5_PuffPastry>(5),
        restaurant<T6_Cfg, T6_Ice>(6),
        restaurant<T7_Cfg, T7_Omlet>(7),
        restaurant<T8_Cfg, T8_CrispyChicken>(8),
        restaurant<T9_Cfg, T9_Cutlet>(9),
        restaurant<T10_Cfg, T10_Meat>(10),
        restaurant<T11_Cfg, T11_BreadBowl>(11),
        restaurant<T12_Cfg, T12_CrispyChicken>(12),
        restaurant<T13_Cfg, T13_BeaverTail>(13),
        restaurant<T14_Cfg, T14_CreamRoll>(14),
        restaurant<T15_Cfg, T15_NutellaTaiyaki>(15),
        restaurant<T16_Cfg, T16_Confit>(16),
        restaurant<T17_Cfg, T17_CresentRoll>(17),
        restaurant<T18_Cfg, T18_Kofta>(18),
        restaurant<T19_Cfg, T19_Crab>(19),
        restaurant<T20_Cfg, T20_CutletRice>(20),
        restaurant<T21_Cfg, T21_PekingDuck>(21),
        restaurant<T22_Cfg, T22_Pie>(22),
        restaurant<T23_Cfg, T23_ChristmasPie>(23),
        restaurant<T24_Cfg, T24_Cutlet>(24),
        restaurant<T25_Cfg, T25_CornDog>(25),
        restaurant<T26_Cfg, T26_Steak>(26),
        restaurant<T27_Cfg, T27_HamCheeseHotDog>(27),
        restaurant<T28_Cfg, T28_Dhuleti>(28),
        restaurant<T29_Cfg, T29_EasterBento>(29),
        restaurant<T33_Cfg, T33_Taginelamb>(33),
        restaurant<T32_Cfg, T32_ChickenCheeseBalls>(32),
        restaurant<T31_Cfg, T31_GoldenCorn>(31),
        restaurant<T34_Cfg, T34_ZaatarRoll>(34),
        restaurant<T40_Cfg, T40_GrilledSteak>(40),
        restaurant<T39_Cfg, T39_SeaFood>(39),
        restaurant<T41_Cfg, T41_BbqNoodle>(41),
        restaurant<T30_Cfg, T30_FishAmok>(30),
        restaurant<T36_Cfg, T36_MoonFill>(36),
        restaurant<T42_Cfg, T42_BeanSoup>(42),
        restaurant<T43_Cfg, T43_EggKabab>(43),
        restaurant<T44_Cfg, T44_Waffle>(44),
        restaurant<T35_Cfg, T35_OmletBbang>(35),
        restaurant<T37_Cfg, T37_Salmon>(37),
        restaurant<T38_Cfg, T38_FishSizzler>(38),
        restaurant<T45_Cfg, T45_Shrimp>(45),
        restaurant<T46_Cfg, T46_Beavertails>(46),
        restaurant<BUE_T1_Cfg, BUE_Truck1>(kEventTruck),
    };
    // clang-format on
    return catalog;
}

std::unique_ptr<Node> makeWorldMap(int truck) {
    if (truck == kEventTruck) return make<BUE_UpgradeScreen1>();
    const auto layouts = worldMapLayouts();
    return make<LevelScreen>(layouts[truck >= 1 && truck <= std::ssize(layouts) ? truck - 1 : 0]);
}

std::unique_ptr<Node> makeTitleScreen() {
    return make<KQMainScreen>();
}

std::unique_ptr<Node> makeEventLevelComplete() {
    return make<BUE_LComplete>();
}
