#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/r05/t5_looks.h"

using namespace engine;

namespace {

constexpr int kDecorZ = 4;

void addLights(Kitchen& kitchen, Vec2 at, bool mirrored) {
    MSSprite& strings = kitchen.addScenery("T5_BGLightPart1.png", at, kDecorZ);
    strings.setFlippedX(mirrored);
    for (int number = 2; number <= 4; ++number) {
        MSSprite& glow = decor::overlay(strings, format("T5_BGLightPart%d.png", number));
        glow.setFlippedX(mirrored);
        decor::flicker(glow, 150, 0.1f, lookFloat(0.2f, 0.3f));
    }
}

// Santa stands at the counter's right end, beyond the narrowest screen: a window too narrow to hold him whole does not
// show him, rather than his staff and a sliver of his coat at its edge.
void addSanta(Kitchen& kitchen) {
    MSSprite& santa = decor::onlyWhereWhole(kitchen.addScenery("T5_BaseRightSanta.png", {1155, 352}, kDecorZ));
    MSSprite& diamond = *createTPSprite(&santa, "T5_BGDiamondAnim1.png", {57, 408}, 4);
    decor::loopFrames(diamond, "T5_BGDiamondAnim%d.png", 1, 21, 0.15f);
    decor::overlay(diamond, "T5_BGDiamondAnimShadow.png", {}, -1);
}

void addFlame(MSSprite& candles, std::string_view picture, Vec2 wick, float lean) {
    const auto beat = [] { return lookFloat(0.2f, 0.4f); };
    std::vector<Action> sway;
    for (float degrees : {-lean, 0.f, lean, 0.f}) sway.push_back(rotateTo(beat(), degrees));
    std::vector<Action> pulse;
    for (Vec2 scale : {Vec2{0.95, 1.1}, {1, 1}, {0.95, 0.9}, {1, 1}})
        pulse.push_back(scaleTo(beat(), scale.x, scale.y));

    MSSprite& flame = decor::hinged(decor::overlay(candles, picture), wick);
    flame.run(forever(sequence(sway)));
    flame.run(forever(sequence(pulse)));
}

}  // namespace

void r05::addRoom(Kitchen& kitchen) {
    kitchen.addBackdrop("T5_MainBG.png", {568, 479});
    int number = 0;
    for (float y : {320.f, 62.f, 181.f, 240.f}) {
        kitchen.addScenery(format("T5_BasePart%d.png", number), {568, y}, number + 1);
        ++number;
    }
    decor::addRig(kitchen.playLayer(), "Tree1.skel", {103, 520}, kDecorZ);
    addLights(kitchen, {7, 542}, false);
    addLights(kitchen, {1132, 542}, true);
    // The tall tree behind the chalkboard, and the chalkboard, show only in a window that holds each whole.
    decor::onlyWhereWhole(decor::addRig(kitchen.playLayer(), "Tree2.skel", {-88, 425}, kDecorZ));
    MSSprite& board = decor::onlyWhereWhole(kitchen.addScenery("T5_BGBoardPart0.png", {-31, 367}, kDecorZ));
    kitchen.addScenery("T5_BGBoardPart1.png", {-31, 367}, kDecorZ).setVisible(board.isVisible());
    // The little tree with its gifts stands whole in a 19:9 window; a narrower one that would cut it does not show it.
    decor::onlyWhereWhole(kitchen.addScenery("T5_BGLeftChristmasTree.png", {-53, 204}, kDecorZ));
    addSanta(kitchen);

    MSSprite& candles = kitchen.addScenery("T5_BGCandlePart0.png", {27, 231}, kDecorZ);
    decor::overlay(candles, "T5_BGCandlePart1.png");
    addFlame(candles, "T5_BGCandlePart3.png", {0.37, 0.5}, 4);
    addFlame(candles, "T5_BGCandlePart4.png", {0.65, 0.8}, 2);
}
