#include "level/panel/welcome_texts.h"

#include "foundation/language.h"
#include "foundation/level_state.h"

namespace {

constexpr const char* kWelcomeTexts[kTruckCount] = {
    phrase("Welcome Chef! Let's make a Sweet Cake."),  phrase("Welcome Chef! Let's make Burger."),
    phrase("Welcome Chef! Let's make Cake."),          phrase("Welcome Chef! Let's make Chicken."),
    phrase("Welcome Chef! Let's make Puff Pastry."),   phrase("Welcome Chef! Let's make Waffles."),
    phrase("Welcome Chef! Let's make Omlet."),         phrase("Welcome Chef! Let's make Crispy Chicken."),
    phrase("Welcome Chef! Let's make Cutlet."),        phrase("Welcome Chef! Let's make Meat."),
    phrase("Welcome Chef! Let's make Bread Bowl."),    phrase("Welcome Chef! Let's make Crispy Chicken."),
    phrase("Welcome Chef! Let's make Momos."),         phrase("Welcome Chef! Let's prepare Cream Roll."),
    phrase("Welcome Chef! Let's make Taiyaki."),       phrase("Welcome Chef! Let's make Confit."),
    phrase("Welcome Chef! Let's make Crescent Roll."), phrase("Welcome Chef! Let's make Kofta."),
    phrase("Welcome Chef! Let's make Crab."),          phrase("Welcome Chef! Let's make Cutlet."),
    phrase("Welcome Chef! Let's make Peking Duck."),   phrase("Welcome Chef! Let's make Pie."),
    phrase("Welcome Chef! Let's make Christmas Pie."), phrase("Welcome Chef! Let's make Cutlet."),
    phrase("Welcome Chef! Let's make French Bread."),  phrase("Welcome Chef! Let's make Steak."),
    phrase("Welcome Chef! Let's make HotDog."),        phrase("Welcome Chef! Let's make Thepla."),
    phrase("Welcome Chef! Let's make Easter Bento."),  phrase("Welcome Chef! Let's make Fish Amok."),
    phrase("Welcome Chef! Let's make Golden Corn."),   phrase("Welcome Chef! Let's make Chicken Cheese Balls."),
    phrase("Welcome Chef! Let's make Tagine lamb."),   phrase("Welcome Chef! Let's make Zaatar Roll."),
    phrase("Welcome Chef! Let's make Omlet Bbang."),   phrase("Welcome Chef! Let's make MoonFill."),
    phrase("Welcome Chef! Let's make Salmon."),        phrase("Welcome Chef! Let's make FishSizzler."),
    phrase("Welcome Chef! Let's make SeaFood."),       phrase("Welcome Chef! Let's make Grilled Steak."),
    phrase("Welcome Chef! Let's make BBQ Noodles."),   phrase("Welcome Chef! Let's make Bean Bowl."),
    phrase("Welcome Chef! Let's make Egg Kabab."),     phrase("Welcome Chef! Let's make Choco Waffle."),
    phrase("Welcome Chef! Let's make Shrimp."),        phrase("Welcome Chef! Let's make Sour Pork."),
};

}  // namespace

const char* welcomeText(int truck) {
    if (truck == kEventTruck) return phrase("Welcome Chef! Let's make Burger.");
    return truck >= 1 && truck <= kTruckCount ? kWelcomeTexts[truck - 1] : "";
}
