// The rooms' own motions: the lamps that blink, the garlands that swing and the fish that swim, each where it stands
// and at its own pace, the figures that play their loops, and the snow and sparks that rise or fall in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/fx/particles.h"
#include "engine/fx/rig.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/sprite.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/progress.h"
#include "playtest/script.h"
#include "restaurants/kit/kitchen.h"
#include "state/level_state.h"
#include "state/progress.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// Where a case looks, as its GetParam() prints it.
std::string near(Vec2 place, float reach) {
    return format("within %g of (%g, %g)", reach, place.x, place.y);
}

// What must change, where a motion is named by it.
enum class Moves { Any, Turns };

struct Motion {
    int truck;
    // Every sprite whose picture starts so and that stands within `reach` of `place` moves, and there are at least
    // `count` of them.
    std::string picture;
    int count;
    // It comes back to where it was after this long; 0 for a motion that never repeats itself.
    double period;
    Vec2 place;
    float reach = 160;
    Moves moves = Moves::Any;
    // For a swing that never repeats: it sets off on a new course at a steady pace, which lies between these.
    double paceFrom = 0;
    double paceTo = 0;
    // What shares the prefix and stands still with it, as the shadow of a piece.
    std::string besides = {};
    // Between two courses it rests this long, at a whole angle where it turns.
    double rests = 0;
};

void PrintTo(const Motion& motion, std::ostream* out) {
    *out << "r" << motion.truck << ": " << motion.count << " of " << motion.picture << " "
         << near(motion.place, motion.reach);
}

struct Emitters {
    int truck;
    int count;
    Vec2 place;
    float reach = 120;
};

void PrintTo(const Emitters& emitters, std::ostream* out) {
    *out << "r" << emitters.truck << ": " << emitters.count << " emitting " << near(emitters.place, emitters.reach);
}

// What can be seen of a sprite at one moment.
struct Look {
    Vec2 position;
    float rotation;
    Vec2 scale;
    int opacity;
    bool visible;
    std::string picture;

    // A wheel that has turned once round looks as it did.
    bool operator==(const Look& other) const {
        return std::abs(position.x - other.position.x) < 0.5f && std::abs(position.y - other.position.y) < 0.5f &&
               std::abs(std::remainder(rotation - other.rotation, 360.f)) < 0.2f &&
               std::abs(scale.x - other.scale.x) < 0.002f && std::abs(scale.y - other.scale.y) < 0.002f &&
               std::abs(opacity - other.opacity) < 3 && visible == other.visible && picture == other.picture;
    }
};

Look lookOf(const Sprite& sprite) {
    return {sprite.position(), sprite.rotation(),  {sprite.scaleX(), sprite.scaleY()},
            sprite.opacity(),  sprite.isVisible(), sprite.pictureName()};
}

template <class T>
void collect(Node& node, std::vector<T*>& into) {
    for (Node* child : node.children()) {
        if (auto* found = dynamic_cast<T*>(child)) into.push_back(found);
        collect(*child, into);
    }
}

float distance(const Rect& box, Vec2 point) {
    const float dx = std::max({box.left() - point.x, 0.f, point.x - box.right()});
    const float dy = std::max({box.bottom() - point.y, 0.f, point.y - box.top()});
    return std::hypot(dx, dy);
}

// A design point of the kitchen on the screen.
Vec2 onScreen(Vec2 place) {
    return playtest::kitchen().toWorld(place);
}

// The sprites of a picture within reach of a place, leaving out the shapes of clips.
std::vector<Sprite*> spritesNear(std::string_view picture, Vec2 design, float reach, std::string_view besides = {}) {
    const Vec2 place = onScreen(design);
    std::vector<Sprite*> sprites;
    collect(playtest::kitchen(), sprites);
    std::erase_if(sprites, [&](Sprite* sprite) {
        const auto* clip = dynamic_cast<const Clip*>(sprite->parent());
        return !sprite->pictureName().starts_with(picture) || (clip && clip->stencil() == sprite) ||
               (!besides.empty() && sprite->pictureName().starts_with(besides)) ||
               distance(sprite->worldBox(), place) >= reach;
    });
    return sprites;
}

// The nodes of a kind that stand within reach of a place.
template <class T>
std::vector<T*> nodesNear(Vec2 design, float reach) {
    const Vec2 place = onScreen(design);
    std::vector<T*> nodes;
    collect(playtest::kitchen(), nodes);
    std::erase_if(nodes, [&](T* node) { return distance(Rect{node->worldPosition(), {}}, place) >= reach; });
    return nodes;
}

// Each case plays in a game of its own, in a 21:9 window, which shows the props beside the counter too. The event
// kitchen is a part of a screen of its own, laid out for the narrowest.
template <class Row>
class InKitchen : public testing::TestWithParam<Row> {
protected:
    static playtest::Options windowFor(int truck) {
        playtest::Options settings = playtest::options();
        if (truck != kEventTruck) settings.screen = {1680, 720};
        return settings;
    }

    playtest::Session session{windowFor(this->GetParam().truck)};
};

// A case is named by its restaurant and its row.
template <class Row>
std::string byTruck(const testing::TestParamInfo<Row>& info) {
    return "r" + std::to_string(info.param.truck) + "_" + std::to_string(info.index);
}

void openKitchen(int truck) {
    playtest::launch();
    playtest::reach(truck, shippedLevelCount(truck));
    playtest::upgradeKitchen(truck);
    playtest::openShift(truck, shippedLevelCount(truck), 1);
    playtest::waitForCustomers();
}

// How each looks, frame by frame, for `frames` frames after this one.
std::vector<std::vector<Look>> watch(const std::vector<Sprite*>& sprites, int frames) {
    std::vector<std::vector<Look>> looks(sprites.size());
    for (int frame = 0; frame <= frames; ++frame) {
        for (size_t k = 0; k < sprites.size(); ++k) looks[k].push_back(lookOf(*sprites[k]));
        playtest::wait(kFrame);
    }
    return looks;
}

// The moments at which a turning sprite changes its speed of turning, a frame or two of one change counted once.
std::vector<double> newCourses(const std::vector<Look>& seen) {
    std::vector<double> moments;
    for (size_t frame = 2; frame < seen.size(); ++frame) {
        const float before = seen[frame - 1].rotation - seen[frame - 2].rotation;
        const float now = seen[frame].rotation - seen[frame - 1].rotation;
        const double at = static_cast<double>(frame) * kFrame;
        if (std::abs(now - before) > 0.005f && (moments.empty() || at - moments.back() > 3 * kFrame)) {
            moments.push_back(at);
        }
    }
    return moments;
}

// Every course lasts the pace, or a whole number of paces where the new angle happened to be the old one. Where the
// pace is drawn once from a range, the shortest course found stands for it.
void expectSteadyPace(const std::vector<Look>& seen, double from, double to) {
    const std::vector<double> moments = newCourses(seen);
    ASSERT_GE(moments.size(), 3u) << seen.front().picture << " hardly changes its course";
    double pace = from;
    if (to > from) {
        pace = moments[1] - moments[0];
        for (size_t k = 2; k < moments.size(); ++k) pace = std::min(pace, moments[k] - moments[k - 1]);
        EXPECT_GE(pace, from - 2 * kFrame) << seen.front().picture;
        EXPECT_LE(pace, to + 2 * kFrame) << seen.front().picture;
    }
    for (size_t k = 1; k < moments.size(); ++k) {
        const double courses = (moments[k] - moments[k - 1]) / pace;
        EXPECT_NEAR(courses, std::max(1.0, std::round(courses)), 3 * kFrame / pace)
            << seen.front().picture << " sets off again " << moments[k] - moments[k - 1]
            << " s after the last, at a pace of " << pace << " s";
    }
}

// Somewhere it holds quite still for `rests`, and where it turns, at a whole angle.
void expectRests(const std::vector<Look>& seen, double rests, bool whole) {
    int longest = 0;
    int still = 0;
    for (size_t frame = 1; frame < seen.size(); ++frame) {
        const Look& now = seen[frame];
        const Look& before = seen[frame - 1];
        const bool same = now.rotation == before.rotation && now.opacity == before.opacity &&
                          now.position.x == before.position.x && now.position.y == before.position.y;
        still = same ? still + 1 : 0;
        longest = std::max(longest, still);
        if (same && whole) {
            EXPECT_NEAR(now.rotation, std::round(now.rotation), 0.01) << now.picture << " rests askew";
        }
    }
    EXPECT_GE(longest, std::lround(rests / kFrame) - 2) << seen.front().picture << " never rests";
}

using RoomMotion = InKitchen<Motion>;

TEST_P(RoomMotion, MovesInItsPlaceAtItsPace) {
    const Motion& motion = GetParam();
    openKitchen(motion.truck);
    std::vector<Sprite*> sprites = spritesNear(motion.picture, motion.place, motion.reach, motion.besides);
    ASSERT_GE(static_cast<int>(sprites.size()), motion.count);

    // Two periods, or four seconds of one that never repeats, frame by frame.
    const double span = motion.period > 0 ? 2 * motion.period : 4;
    const int frames = static_cast<int>(std::lround(span / kFrame));
    const std::vector<std::vector<Look>> looks = watch(sprites, frames);
    for (size_t k = 0; k < sprites.size(); ++k) {
        const std::vector<Look>& seen = looks[k];
        const bool moves = std::any_of(seen.begin(), seen.end(), [&](const Look& look) { return !(look == seen[0]); });
        EXPECT_TRUE(moves) << seen.front().picture << " stands still";
        if (motion.moves == Moves::Turns) {
            const bool turns = std::any_of(seen.begin(), seen.end(),
                                           [&](const Look& look) { return look.rotation != seen[0].rotation; });
            EXPECT_TRUE(turns) << seen.front().picture << " never turns";
        }
        if (motion.paceTo > 0) expectSteadyPace(seen, motion.paceFrom, motion.paceTo);
        if (motion.rests > 0) expectRests(seen, motion.rests, motion.moves == Moves::Turns);
        if (motion.period <= 0) continue;
        // One period on, it looks as it did; a frame either way is forgiven where it turns at that moment.
        const int half = frames / 2;
        int same = 0;
        for (int frame = 0; frame < half; ++frame) same += seen[frame] == seen[frame + half];
        EXPECT_GE(same, half * 9 / 10) << seen.front().picture << " does not repeat every " << motion.period << " s";
    }
}

// Places are the design points of a screen 1136 wide; what stands below 0 or beyond 1136 shows on wider screens.
const Motion kMotions[]{
    {13, "T13_SoupPiece", 6, 0, {150, 54}, 40},
    {20, "T20_Hanging", 5, 0, {-71, 352}, 160, Moves::Turns, 0.5, 1.0},
    {20, "T20_GrillGlow", 1, 0, {614, 176}},
    {22, "T22_Hearth", 1, 0.3, {1215, 250}},
    {23, "T23_Lamp", 1, 1.0, {-80, 575}},
    {23, "T23_Lamp", 1, 1.0, {1232, 575}},
    {24, "T24_KennelLight", 1, 0.5, {-90, 363}},
    {26, "T26_Lantern", 1, 1.0, {-40, 397}},
    {27, "T27_LeftFair5.", 1, 2.38, {-95, 221}},
    {27, "T27_LeftFair6.", 1, 2.45, {-95, 221}},
    {27, "T27_LeftFair7.", 1, 2.52, {-95, 221}},
    {27, "T27_RightFair3.", 1, 2.24, {1230, 250}},
    {27, "T27_RightFair4.", 1, 2.31, {1230, 250}},
    {27, "T27_RightFair5.", 1, 2.38, {1230, 250}},
    {27, "T27_RightFair6.", 1, 2.45, {1230, 250}},
    {27, "T27_RightFair7.", 1, 2.52, {1230, 250}},
    {27, "T27_RightFair8.", 1, 2.59, {1230, 250}},
    {27, "T27_RightFair9.", 1, 2.66, {1230, 250}},
    {27, "T27_RightFair10.", 1, 2.73, {1230, 250}},
    {27, "T27_RightFair11.", 1, 2.8, {1230, 250}},
    {27, "T27_RightFair12.", 1, 2.87, {1230, 250}},
    {27, "T27_RightFair13.", 1, 2.94, {1230, 250}},
    {27, "T27_RightFair14.", 1, 3.01, {1230, 250}},
    {27, "T27_RightFair15.", 1, 3.08, {1230, 250}},
    {27, "T27_Light", 1, 1.0, {-60, 293}},
    {27, "T27_Light", 1, 1.0, {1260, 293}},
    {29, "T29_Flower2.", 1, 0, {-90, 300}, 160, Moves::Turns, 0.7, 0.7},
    {29, "T29_Flower3.", 1, 0, {-90, 300}, 160, Moves::Turns, 0.7, 0.7},
    {29, "T29_Flower4.", 1, 0, {-90, 300}, 160, Moves::Turns, 0.7, 0.7},
    {29, "T29_Flower5.", 1, 0, {-90, 300}, 160, Moves::Turns, 0.7, 0.7},
    {29, "T29_Flower6.", 1, 0, {-90, 300}, 160, Moves::Turns, 0.7, 0.7},
    {29, "T29_Radio", 1, 0.4, {1215, 200}},
    {30, "T30_LampGlow", 1, 0, {-55, 268}},
    {30, "T30_LampGlow", 1, 0, {1191, 270}},
    {30, "KQ2T30_LD_WindMil3", 1, 5.0, {-72, 454}, 40, Moves::Turns},
    {30, "KQ2T30_RD_XmasTreeLight", 1, 0.6, {1167, 472}, 40},
    {31, "T31_Fish", 1, 4.0, {-97, 290}},
    {31, "T31_TankWater", 1, 0.8, {-97, 290}},
    {31, "T31_LidPlate", 1, 1.6, {-97, 360}},
    {31, "T31_Pinwheel", 1, 1.5, {1202, 350}},
    {1, "T1RDecor2.", 1, 2.1, {1223, 400}},
    {1, "T1RDecor3.", 1, 2.15, {1223, 400}},
    {1, "T1RDecor4.", 1, 2.2, {1223, 400}},
    {1, "T1RDecor5.", 1, 2.25, {1223, 400}},
    {1, "T1RDecor6.", 1, 2.3, {1223, 400}},
    {1, "T1RDecor7.", 1, 2.35, {1223, 400}},
    {6, "T6Ice_Bell.", 1, 4.1, {1147, 300}, 60, Moves::Turns},
    {7, "T7_BGLeftDecorStatue1", 1, 0.2, {-36, 409}},
    {2, "T2Burger_Light1", 1, 0.5, {-68, 444}, 30},
    {2, "T2Burger_Light2", 1, 0.5, {-70, 441}, 30},
    {2, "T2Burger_DecoTree2.", 1, 0, {93, 359}, 30, Moves::Turns, 0.5, 0.5, "", 0.5},
    {2, "T2Burger_DecoTree3.", 1, 0, {56, 319}, 30, Moves::Turns, 0.5, 0.5, "", 0.5},
    {2, "T2Burger_DecoTree4.", 1, 0, {31, 260}, 30, Moves::Turns, 0.5, 0.5, "", 0.5},
    {2, "T2Burger_DecoTree5.", 1, 0, {6, 231}, 30, Moves::Turns, 0.5, 0.5, "", 0.5},
    {2, "T2Burger_DecoTree6.", 1, 0, {-21, 196}, 30, Moves::Turns, 0.5, 0.5, "", 0.5},
    {2, "T2Burger_DecoTree2.", 1, 0, {1028, 359}, 30, Moves::Turns, 0.5, 0.5, "", 0.5},
    {2, "T2Burger_DecoTree3.", 1, 0, {1063, 319}, 30, Moves::Turns, 0.5, 0.5, "", 0.5},
    {2, "T2Burger_DecoTree4.", 1, 0, {1087, 266}, 30, Moves::Turns, 0.5, 0.5, "", 0.5},
    {2, "T2Burger_DecoTree5.", 1, 0, {1114, 233}, 30, Moves::Turns, 0.5, 0.5, "", 0.5},
    {2, "T2Burger_DecoTree6.", 1, 0, {1143, 190}, 30, Moves::Turns, 0.5, 0.5, "", 0.5},
    {2, "T2Burger_BulbLight", 7, 0, {85, 500}, 170, Moves::Any, 0, 0, "", 0.3},
    {2, "T2Burger_BulbLight", 7, 0, {1050, 500}, 170, Moves::Any, 0, 0, "", 0.3},
    {4, "T4Chi_Grill0", 1, 2.0, {170, 167}, 30},
    {4, "T4Chi_Grill2", 1, 2.0, {170, 167}, 30},
    {4, "T4Chi_DLeftCandle2", 2, 2.0, {-100, 250}, 80},
    {4, "T4Chi_DRightCandle2", 2, 2.0, {1235, 255}, 80},
    {4, "T4Chi_DLeftCandle1", 2, 0, {-100, 250}, 80},
    {4, "T4Chi_DRightCandle1", 2, 0, {1235, 255}, 80},
    {4, "T4Chi_DLeafLeft", 8, 0, {-88, 255}, 40},
    {4, "T4Chi_DLeafRight", 8, 0, {1225, 254}, 40},
    {4, "T4Chi_DLiftRound", 1, 0, {-120, 595}, 40, Moves::Turns, 1.0, 1.0},
    {4, "T4Chi_DRightRound", 1, 0, {1261, 604}, 40, Moves::Turns, 1.0, 1.0},
    {5, "T5_BGDiamondAnim", 1, 3.15, {1107, 510}, 40, Moves::Any, 0, 0, "T5_BGDiamondAnimShadow"},
    {7, "T7_BGLeftDecorStatue2", 1, 0.2, {-36, 409}},
    {11, "T11_LeftLeaf8.", 1, 2.0, {-56, 362}, 60},
    {11, "T11_LeftLeaf9.", 1, 2.0, {-56, 362}, 60},
    {11, "T11_LeftLeaf10.", 1, 2.0, {-56, 362}, 60},
    {11, "T11_LeftLeaf11.", 1, 2.0, {-56, 362}, 60},
    {11, "T11_OvenGleam", 1, 4.5, {164, 316}, 200},
    {14, "T14_Deco_Flame", 1, 0.4, {-110, 277}, 30},
    {14, "T14_Deco_Flame", 1, 0.4, {-52, 215}, 30},
    {14, "T14_Deco_Flame", 1, 0.4, {1214, 205}, 30},
    {6, "T6Ice_FishGrill2_1", 1, 0, {283, 236}, 30},
    {11, "T11_OvenLightUp", 3, 2.0, {192, 192}, 60},
    {15, "T15_Onion_Grill2_1", 1, 0, {430, 236}, 30},
    {5, "T5_PuffPastryOvenLight", 2, 1.0, {866, 310}, 30},
    {5, "T5_PuffPastryOvenLight", 2, 1.0, {915, 196}, 30},
    {5, "TStoveFlameAnim", 1, 1.28, {268, 47}, 20},
    {7, "TStoveFlameAnim", 1, 1.28, {242, 149}, 20},
    {7, "TStoveFlameAnim", 1, 1.28, {275, 233}, 20},
    {7, "TStoveFlameAnim", 1, 1.28, {300, 311}, 20},
    {7, "T7_SousageGrillFire2", 1, 0.5, {839, 220}, 30},
    {8, "TStoveFlameAnim", 1, 1.6, {275, 198}, 20},
    {8, "TStoveFlameAnim", 1, 1.6, {210, 264}, 20},
    {8, "TStoveFlameAnim", 1, 1.6, {317, 305}, 20},
    {8, "T8CC_LTree", 1, 0.4, {33, 369}, 60},
    {11, "T11_Light", 1, 0.5, {-116, 528}, 60},
    {11, "T11_Light", 1, 0.5, {19, 527}, 60},
    {11, "T11_Light", 1, 0.5, {1253, 536}, 60},
    {11, "T11_Light", 1, 0.5, {1119, 531}, 60},
    {19, "T19_Frond", 1, 2.0, {-110, 480}},
    {19, "T19_Tiki", 1, 1.0, {-28, 504}},
    {19, "T19_Tiki", 1, 1.0, {1165, 461}},
    {34, "T34_SideLamp", 1, 0.4, {-48, 198}},
    {34, "T34_SideLamp", 1, 0.4, {1184, 198}},
    {38, "T38_Balloon1", 1, 2.0, {1180, 470}},
    {38, "T38_Balloon2", 1, 2.0, {1225, 455}},
    {38, "T38_Balloon3", 1, 2.0, {1270, 440}},
    {37, "T37_Planter2.", 1, 0, {-102, 262}, 160, Moves::Turns, 0.5, 0.5},
    {37, "T37_Planter3.", 1, 0, {-102, 262}, 160, Moves::Turns, 0.5, 0.5},
    {37, "T37_Planter4.", 1, 0, {-102, 262}, 160, Moves::Turns, 0.5, 0.5},
    {37, "T37_Planter5.", 1, 0, {-102, 262}, 160, Moves::Turns, 0.5, 0.5},
    {37, "T37_Planter6.", 1, 0, {-102, 262}, 160, Moves::Turns, 0.5, 0.5},
    {37, "T37_Planter7.", 1, 0, {-102, 262}, 160, Moves::Turns, 0.5, 0.5},
    {37, "T37_Planter8.", 1, 0, {-102, 262}, 160, Moves::Turns, 0.5, 0.5},
    {37, "T37_Planter9.", 1, 0, {-102, 262}, 160, Moves::Turns, 0.5, 0.5},
    {37, "T37_Planter10.", 1, 0, {-102, 262}, 160, Moves::Turns, 0.5, 0.5},
    {37, "T37_Cart3.", 1, 0, {1232, 290}, 160, Moves::Turns, 0.6, 0.6},
    {37, "T37_Cart4.", 1, 0, {1232, 290}, 160, Moves::Turns, 0.6, 0.6},
    {37, "T37_Cart5.", 1, 0, {1232, 290}, 160, Moves::Turns, 0.6, 0.6},
    {37, "T37_Cart6.", 1, 0, {1232, 290}, 160, Moves::Turns, 0.6, 0.6},
    {37, "T37_Cart7.", 1, 0, {1232, 290}, 160, Moves::Turns, 0.6, 0.6},
    {37, "T37_Cart8.", 1, 0, {1232, 290}, 160, Moves::Turns, 0.6, 0.6},
    {39, "T39_Bulb", 5, 0, {71, 470}},
    {39, "T39_Bulb", 1, 0.75, {191, 470}, 10},
    {44, "T44_CandleFlame", 1, 0, {1190, 240}, 30, Moves::Turns},
    {44, "T44_CandleFlame", 1, 0, {1250, 300}, 30, Moves::Turns},
    {44, "T44_CandleFlame", 1, 0, {1290, 232}, 30, Moves::Turns},
    {40, "T40_Jug", 7, 0, {1000, 320}, 100, Moves::Turns, 0, 0, "T40_Jug1."},
    {45, "T45_PalmFrond1.", 1, 2.1, {-88, 470}, 60, Moves::Turns},
    {45, "T45_PalmFrond2.", 1, 2.17, {-88, 470}, 60, Moves::Turns},
    {45, "T45_PalmFrond3.", 1, 2.24, {-88, 470}, 60, Moves::Turns},
    {45, "T45_PalmFrond4.", 1, 2.31, {-88, 470}, 60, Moves::Turns},
    {45, "T45_PalmFrond1.", 1, 2.1, {1224, 480}, 60, Moves::Turns},
    {45, "T45_PalmFrond4.", 1, 2.31, {1224, 480}, 60, Moves::Turns},
    {46, "T46_Balloon", 5, 0, {-89, 540}, 60, Moves::Turns, 0.5, 0.5},
    {46, "T46_Balloon", 5, 0, {1225, 540}, 60, Moves::Turns, 0.5, 0.5},
};

INSTANTIATE_TEST_SUITE_P(Rooms, RoomMotion, testing::ValuesIn(kMotions), byTruck<Motion>);

// A piece that sways by whole degrees: each course ends at a whole angle, where the next sets off. One that also
// drifts, in step with its sway, ends it at a whole number of points from its place.
struct WholeSway {
    int truck;
    std::string picture;
    int count;
    Vec2 place;
    float reach = 40;
    bool drifts = false;
};

void PrintTo(const WholeSway& sway, std::ostream* out) {
    *out << "r" << sway.truck << ": " << sway.count << " of " << sway.picture << " " << near(sway.place, sway.reach);
}

using RoomWholeSway = InKitchen<WholeSway>;

TEST_P(RoomWholeSway, EndsEachCourseAtAWholeAngle) {
    const WholeSway& sway = GetParam();
    openKitchen(sway.truck);
    const std::vector<Sprite*> sprites = spritesNear(sway.picture, sway.place, sway.reach);
    ASSERT_GE(static_cast<int>(sprites.size()), sway.count);
    for (const std::vector<Look>& seen : watch(sprites, static_cast<int>(std::lround(5 / kFrame)))) {
        const std::vector<double> moments = newCourses(seen);
        ASSERT_GE(moments.size(), 3u) << seen.front().picture << " hardly changes its course";
        for (double at : moments) {
            // The course changes within a frame or two of this one.
            const auto frame = static_cast<size_t>(std::lround(at / kFrame));
            const auto offWhole = [](float value) { return std::abs(value - std::round(value)); };
            float nearest = 1;
            float nearestPlace = 1;
            for (size_t k = frame - 2; k <= frame; ++k) {
                nearest = std::min(nearest, offWhole(seen[k].rotation));
                const Vec2 at = seen[k].position;
                nearestPlace = std::min(nearestPlace, std::max(offWhole(at.x), offWhole(at.y)));
            }
            EXPECT_LT(nearest, 0.02f) << seen.front().picture << " sets off again from " << seen[frame - 1].rotation
                                      << " degrees at " << at << " s";
            if (sway.drifts) {
                EXPECT_LT(nearestPlace, 0.02f)
                    << seen.front().picture << " sets off again from (" << seen[frame - 1].position.x << ", "
                    << seen[frame - 1].position.y << ") at " << at << " s";
            }
        }
    }
}

// Places are design points, as above.
const WholeSway kWholeSways[]{
    {4, "T4Chi_DLiftRound", 1, {-123, 588}, 40, true},
    {4, "T4Chi_DRightRound", 1, {1260, 595}, 40, true},
    {6, "T6Ice_JCGlass6", 1, {136, 211}, 80},
    {6, "T6Ice_JCGlass7", 1, {136, 211}, 80},
};

INSTANTIATE_TEST_SUITE_P(Rooms, RoomWholeSway, testing::ValuesIn(kWholeSways), byTruck<WholeSway>);

// What a beat is counted on.
enum class Gauge { Opacity, Rotation };

// A light that flickers, or a piece that swings, at a pace drawn once for each piece, so that no two keep time: from
// one rise of its opacity (or angle) to the next lies between `from` and `to` seconds, and, where `steady`, every
// beat of a piece lasts as long as its first. Where a reach is given, the faintest and the brightest it comes to lie
// within it: a fire that dies down nearly out.
struct Beat {
    int truck;
    std::string picture;
    int count;
    Vec2 place;
    float reach;
    Gauge gauge;
    double from;
    double to;
    bool steady = true;
    std::optional<std::pair<float, float>> faintest;
    std::optional<std::pair<float, float>> brightest;
};

void PrintTo(const Beat& beat, std::ostream* out) {
    *out << "r" << beat.truck << ": " << beat.count << " of " << beat.picture << " " << near(beat.place, beat.reach)
         << ", " << beat.from << " to " << beat.to << " s apart";
}

// The moments at which a value starts to rise, a rise that stalls for a frame or two counted once, and one that was
// under way when the watch began not at all.
std::vector<double> rises(const std::vector<float>& values) {
    std::vector<double> moments;
    int rising = 0;
    for (int frame = 1; frame < static_cast<int>(values.size()); ++frame) {
        if (values[frame] <= values[frame - 1] + 0.001f) continue;
        if (frame - rising > 3) moments.push_back(frame * kFrame);
        rising = frame;
    }
    return moments;
}

using RoomBeats = InKitchen<Beat>;

TEST_P(RoomBeats, KeepTheirOwnTime) {
    const Beat& beat = GetParam();
    openKitchen(beat.truck);
    const std::vector<Sprite*> sprites = spritesNear(beat.picture, beat.place, beat.reach);
    // Enough for two whole beats of the slowest.
    const int frames = static_cast<int>(std::lround(std::max(2.2 * beat.to, 2.0) / kFrame));
    std::vector<std::vector<float>> values(sprites.size());
    for (int frame = 0; frame <= frames; ++frame) {
        for (size_t k = 0; k < sprites.size(); ++k) {
            const Sprite& sprite = *sprites[k];
            values[k].push_back(beat.gauge == Gauge::Opacity ? static_cast<float>(sprite.opacity())
                                                             : sprite.rotation());
        }
        playtest::wait(kFrame);
    }
    int moving = 0;
    for (size_t k = 0; k < sprites.size(); ++k) {
        const std::vector<double> moments = rises(values[k]);
        // A swing whose angle was drawn as none stands still, as it should.
        if (moments.empty()) continue;
        ++moving;
        const std::string& picture = sprites[k]->pictureName();
        ASSERT_GE(moments.size(), 2u) << picture << " beats once in " << frames * kFrame << " s";
        const auto [low, high] = std::ranges::minmax(values[k]);
        if (beat.faintest) {
            EXPECT_GE(low, beat.faintest->first - 1) << picture;
            EXPECT_LE(low, beat.faintest->second + 1) << picture;
        }
        if (beat.brightest) {
            EXPECT_GE(high, beat.brightest->first - 1) << picture;
            EXPECT_LE(high, beat.brightest->second + 1) << picture;
        }
        for (size_t m = 1; m < moments.size(); ++m) {
            const double lasts = moments[m] - moments[m - 1];
            EXPECT_GE(lasts, beat.from - 2 * kFrame) << picture << " beat " << m;
            EXPECT_LE(lasts, beat.to + 2 * kFrame) << picture << " beat " << m;
            if (beat.steady) {
                EXPECT_NEAR(lasts, moments[1] - moments[0], 2.5 * kFrame) << picture << " changes its time";
            }
        }
    }
    EXPECT_GE(moving, beat.count);
}

const Beat kBeats[]{
    {1, "TST2Obj3BulbGlow", 6, {1180, 440}, 160, Gauge::Opacity, 0.2, 0.5, false},
    {3, "T1CakeDeerGlitter", 21, {-67, 400}, 220, Gauge::Opacity, 3.6, 7.1},
    {3, "T1CakeDeerGlitter", 19, {1200, 400}, 220, Gauge::Opacity, 3.6, 7.1},
    {5, "T5_BGLightPart", 3, {7, 542}, 60, Gauge::Opacity, 0.4, 0.5},
    {5, "T5_BGLightPart", 3, {1132, 542}, 60, Gauge::Opacity, 0.4, 0.5},
    {5, "T5_BGCandlePart", 2, {17, 231}, 60, Gauge::Rotation, 0.8, 1.6},
    {7, "T7_BGBaseLight", 2, {-52, 70}, 40, Gauge::Opacity, 0.4, 0.5},
    {7, "T7_BGBaseLight", 2, {1184, 70}, 40, Gauge::Opacity, 0.4, 0.5},
    {8, "T8CC_BaseLightDecor", 5, {-70, 490}, 120, Gauge::Opacity, 0.31, 0.58},
    {8, "T8CC_BaseLightDecor", 5, {1205, 490}, 120, Gauge::Opacity, 0.31, 0.58},
    {11, "T11_LeftLeaf", 17, {-60, 360}, 60, Gauge::Rotation, 1.0, 2.0},
    {12, "T12_DecoL_Obj2", 1, {9, 513}, 40, Gauge::Opacity, 0.2, 0.4},
    {12, "T12_DecoR_Obj2", 1, {1111, 485}, 40, Gauge::Opacity, 0.2, 0.4},
    {1000, "BUE_ET1_DecoLamp", 3, {59, 573}, 60, Gauge::Rotation, 0.7, 1.0},
    {1000, "BUE_ET1_DecoLamp", 3, {1082, 573}, 60, Gauge::Rotation, 0.7, 1.0},
    {1000, "BUE_ET1_GrillBack3", 1, {749, 180}, 30, Gauge::Opacity, 0.4, 0.6},
    {29, "KQ2T29_Fish_GrillerGlow", 1, {596, 70}, 60, Gauge::Opacity, 3.0, 4.0},
    {35, "T35_GrillGlow", 3, {1030, 254}, 120, Gauge::Opacity, 0.4, 0.6},
    {29, "KQ2T29_Oven_Base5", 1, {284, 84}, 60, Gauge::Opacity, 3.0, 4.0},
    {30, "KQ2T30_AMK_Griller2", 1, {570, 312}, 60, Gauge::Opacity, 3.0, 4.0},
    {30, "KQ2T30_Fish_GrillerPartUp", 1, {555, 40}, 60, Gauge::Opacity, 3.0, 4.0},
    {36, "T36_OvenFire", 3, {637, 68}, 160, Gauge::Opacity, 1.0, 1.2, true, {{10, 30}}, {{200, 230}}},
};

INSTANTIATE_TEST_SUITE_P(Rooms, RoomBeats, testing::ValuesIn(kBeats), byTruck<Beat>);

// A figure plays its loop without end where it stands.
struct Figure {
    int truck;
    Vec2 place;
    float reach = 40;
};

void PrintTo(const Figure& figure, std::ostream* out) {
    *out << "r" << figure.truck << ": a figure " << near(figure.place, figure.reach);
}

using RoomFigures = InKitchen<Figure>;

TEST_P(RoomFigures, LoopInTheirPlace) {
    const Figure& figure = GetParam();
    openKitchen(figure.truck);
    const std::vector<Rig*> rigs = nodesNear<Rig>(figure.place, figure.reach);
    ASSERT_EQ(rigs.size(), 1u);
    const Rig& rig = *rigs.front();
    const float round = rig.animationDuration("animation");
    ASSERT_GT(round, 0);
    EXPECT_EQ(rig.currentAnimation(0), "animation");
    playtest::wait(round * 1.5f);
    EXPECT_EQ(rig.currentAnimation(0), "animation") << "after a round and a half";
}

const Figure kFigures[]{
    {2, {1218, 218}}, {5, {103, 520}},  {5, {-88, 425}},   {8, {1117, 254}},
    {9, {-88, 479}},  {9, {1221, 472}}, {17, {1070, 445}},
};

INSTANTIATE_TEST_SUITE_P(Rooms, RoomFigures, testing::ValuesIn(kFigures), byTruck<Figure>);

using RoomEmitters = InKitchen<Emitters>;

TEST_P(RoomEmitters, EmitInTheirPlace) {
    const Emitters& emitters = GetParam();
    openKitchen(emitters.truck);
    const std::vector<ParticleSystem*> systems = nodesNear<ParticleSystem>(emitters.place, emitters.reach);
    const int near = static_cast<int>(
        std::count_if(systems.begin(), systems.end(), [](ParticleSystem* system) { return system->isEmitting(); }));
    EXPECT_GE(near, emitters.count);
}

const Emitters kEmitters[]{
    {20, 3, {614, 176}},     {20, 1, {1220, 297}},    {31, 3, {-97, 290}},      {19, 1, {-100, 300}},
    {41, 1, {-80, 300}},     {1, 1, {568, 700}, 20},  {1, 1, {568, 420}, 20},   {2, 1, {568, 700}, 20},
    {2, 1, {568, 420}, 20},  {2, 1, {1073, 545}, 20}, {4, 2, {165, 192}, 20},   {1000, 3, {741, 245}, 80},
    {15, 2, {446, 229}, 20}, {40, 2, {573, 246}, 20}, {29, 3, {275, 139}, 100}, {29, 1, {595, 55}, 20},
    {29, 1, {275, 30}, 8},   {24, 1, {566, 88}, 20},  {37, 1, {274, 6}, 8},     {35, 3, {1030, 254}, 120},
    {30, 1, {570, 312}, 20}, {30, 1, {555, 40}, 20},  {31, 2, {565, 142}, 80},
};

INSTANTIATE_TEST_SUITE_P(Rooms, RoomEmitters, testing::ValuesIn(kEmitters), byTruck<Emitters>);

// A fridge that sets pastry shows snow falling behind its glass while it works, and none once it is done.
struct Chiller {
    int truck;
    // The tap that starts it.
    int tap;
    int station;
};

void PrintTo(const Chiller& chiller, std::ostream* out) {
    *out << "r" << chiller.truck << ": station " << chiller.station << ", started by a tap on " << chiller.tap;
}

using SnowWhileChilling = InKitchen<Chiller>;

TEST_P(SnowWhileChilling, FallsOnlyWhileItWorks) {
    constexpr int kSnowTag = 1207;
    const Chiller& chiller = GetParam();
    openKitchen(chiller.truck);
    playtest::play(format("use %d\n wait 0.5", chiller.tap));
    const auto* snow = playtest::kitchen().station(chiller.station)->child<ParticleSystem>(kSnowTag);
    ASSERT_NE(snow, nullptr);
    EXPECT_TRUE(snow->isEmitting());
    EXPECT_TRUE(playtest::waitUntil([&] { return !snow->isEmitting(); }, 20));
}

INSTANTIATE_TEST_SUITE_P(Rooms, SnowWhileChilling, testing::Values(Chiller{26, 14, 14}, Chiller{33, 26, 27}),
                         [](const testing::TestParamInfo<Chiller>& info) {
                             return "r" + std::to_string(info.param.truck);
                         });

}  // namespace
