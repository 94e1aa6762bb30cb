#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/r02/t2_looks.h"

using namespace engine;

namespace r02 {

namespace {

// What stands at the left and, mirrored, at the right end of the counter.
struct Side {
    bool mirrored;
    Vec2 trees[6];  // The planter, then its trees from back to front.
    int treesZ;
    Vec2 garland;
    int garlandZ;
    Vec2 bulbs[7];
    int dimmest;  // A bulb's lowest opacity.
};

constexpr Side kLeft{
    .mirrored = false,
    .trees = {{57, 273}, {93, 339}, {56, 299}, {31, 240}, {6, 211}, {-22, 176}},
    .treesZ = 15,
    .garland = {89, 499},
    .garlandZ = 1,
    .bulbs = {{24, 187}, {36, 255}, {142, 126}, {109, 306}, {125, 250}, {153, 211}, {175, 31}},
    .dimmest = 140,
};
constexpr Side kRight{
    .mirrored = true,
    .trees = {{1080, 271}, {1028, 339}, {1063, 299}, {1087, 246}, {1114, 213}, {1143, 170}},
    .treesZ = 6,
    .garland = {1039, 501},
    .garlandZ = 0,
    .bulbs = {{183, 188}, {177, 255}, {69, 128}, {103, 308}, {85, 253}, {57, 213}, {41, 33}},
    .dimmest = 0,
};
constexpr int kUprightBulbs = 3;

void addTrees(Kitchen& kitchen, const Side& side) {
    int number = 0;
    for (Vec2 at : side.trees) {
        MSSprite& tree = kitchen.addScenery(format("T2Burger_DecoTree%d.png", ++number), at, side.treesZ);
        tree.setFlippedX(side.mirrored);
        if (number == 1) continue;
        tree.setAnchor({0.5, 0.3});
        // Half a second still, half a second to a new lean.
        decor::every(
            tree, 0.5f, [] { return rotateTo(0.5f, static_cast<float>(lookInt(-2, 2))); }, 0.5f);
    }
}

void addGarland(Kitchen& kitchen, const Side& side) {
    MSSprite& garland = kitchen.addScenery("T2Burger_Bulb.png", side.garland, side.garlandZ);
    garland.setFlippedX(side.mirrored);
    int count = 0;
    for (Vec2 at : side.bulbs) {
        MSSprite& light = *createTPSprite(&garland, "T2Burger_BulbLight.png", at, 0);
        light.setFlippedX(side.mirrored);
        light.setOpacity(0);
        if (++count > kUprightBulbs) light.setRotation(side.mirrored ? -45 : 45);
        // It holds its glow a while before it fades to the next.
        decor::every(
            light, 0.3f, [dimmest = side.dimmest] { return fadeTo(0.3f, lookInt(dimmest, 255)); }, 0.3f);
    }
}

void addSign(Kitchen& kitchen) {
    MSSprite& sign = kitchen.addScenery("T2Burger_LeftDeco1.png", {-68, 403}, 15);
    decor::alternate(*createTPSprite(&sign, "T2Burger_Light1.png", {144, 251}, 15),
                     *createTPSprite(&sign, "T2Burger_Light2.png", {142, 248}, 15), 0.25f, true);
    // The burger sign on its pole beside the counter's left end is whole at 21:9; 19:9 would cut it at the screen's
    // edge, so it shows none of it.
    decor::onlyWhereWhole(sign);
}

void addSnowman(Kitchen& kitchen) {
    MSSprite& drift = kitchen.addScenery("T2Burger_RightDeco2.png", {1180, 303}, 6);
    Rig& snowman = decor::addRig(kitchen.playLayer(), "SnowMan Penguin.skel", {1203, 218}, 7);
    decor::addParticles(kitchen.playLayer(), "T2Snow.plist", {1073, 545}, 7);
    // The snowman and the penguin, their snowbank and the drift behind them show only in a window that holds them
    // whole.
    MSSprite& bank = kitchen.addScenery("T2Burger_RightDeco1.png", {1241, 231}, 8);
    decor::belongsTo(snowman, bank);
    decor::belongsTo(drift, bank);
    decor::onlyWhereWhole(bank);
}

}  // namespace

void addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T2BurgerBG1.png", {568, 483});
    decor::addSnow(kitchen);
    kitchen.addBackdrop("T2BurgerBG2.png", {568, 483}, 8);
    // The garlands stand behind the counter.
    addGarland(kitchen, kLeft);
    addGarland(kitchen, kRight);
    kitchen.addScenery("T2Burger_Base1.png", {568, 140}, 1);
    kitchen.addScenery("T2Burger_Base2.png", {568, 45}, 2);
    kitchen.addScenery("T2Burger_Base3.png", {565, 227}, 3);
    addSign(kitchen);
    addTrees(kitchen, kLeft);
    addTrees(kitchen, kRight);
    addSnowman(kitchen);
}

}  // namespace r02
