// The rooms' own motions: the lamps that blink, the garlands that swing and the fish that swim, each where it stands
// and at its own pace, and the snow and sparks that rise or fall in its place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/fx/particles.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/sprite.h"
#include "foundation/progress.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/progress.h"
#include "playtest/script.h"
#include "restaurants/kit/kitchen.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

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
};

struct Emitters {
    int truck;
    int count;
    Vec2 place;
    float reach = 120;
};

// What can be seen of a sprite at one moment.
struct Look {
    Vec2 position;
    float rotation;
    Vec2 scale;
    int opacity;
    bool visible;
    std::string picture;

    bool operator==(const Look& other) const {
        return std::abs(position.x - other.position.x) < 0.5f && std::abs(position.y - other.position.y) < 0.5f &&
               std::abs(rotation - other.rotation) < 0.2f && std::abs(scale.x - other.scale.x) < 0.002f &&
               std::abs(scale.y - other.scale.y) < 0.002f && std::abs(opacity - other.opacity) < 3 &&
               visible == other.visible && picture == other.picture;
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

void openKitchen(int truck) {
    playtest::launch();
    playtest::reach(truck, shippedLevelCount(truck));
    playtest::upgradeKitchen(truck);
    playtest::openShift(truck, shippedLevelCount(truck), 1);
    playtest::waitForCustomers();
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

class RoomMotion : public testing::TestWithParam<Motion> {
protected:
    playtest::Session session;
};

TEST_P(RoomMotion, MovesInItsPlaceAtItsPace) {
    const Motion& motion = GetParam();
    openKitchen(motion.truck);
    std::vector<Sprite*> sprites;
    collect(playtest::kitchen(), sprites);
    std::erase_if(sprites, [&](Sprite* sprite) {
        const auto* clip = dynamic_cast<const Clip*>(sprite->parent());
        return !sprite->pictureName().starts_with(motion.picture) || (clip && clip->stencil() == sprite) ||
               distance(sprite->worldBox(), motion.place) >= motion.reach;
    });
    ASSERT_GE(static_cast<int>(sprites.size()), motion.count);

    // Two periods, or four seconds of one that never repeats, frame by frame.
    const double span = motion.period > 0 ? 2 * motion.period : 4;
    const int frames = static_cast<int>(std::lround(span / kFrame));
    std::vector<std::vector<Look>> looks(sprites.size());
    for (int frame = 0; frame <= frames; ++frame) {
        for (size_t k = 0; k < sprites.size(); ++k) looks[k].push_back(lookOf(*sprites[k]));
        playtest::wait(kFrame);
    }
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
    {30, "T30_LampGlow", 1, 0, {1213, 270}},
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
    {39, "T39_Bulb", 5, 0, {24, 470}},
    {39, "T39_Bulb", 1, 0.75, {144, 470}, 10},
    {44, "T44_CandleFlame", 1, 0, {1190, 240}, 30, Moves::Turns},
    {44, "T44_CandleFlame", 1, 0, {1250, 300}, 30, Moves::Turns},
    {44, "T44_CandleFlame", 1, 0, {1290, 232}, 30, Moves::Turns},
};

INSTANTIATE_TEST_SUITE_P(Rooms, RoomMotion, testing::ValuesIn(kMotions),
                         [](const testing::TestParamInfo<Motion>& info) {
                             return "r" + std::to_string(info.param.truck) + "_" + std::to_string(info.index);
                         });

class RoomEmitters : public testing::TestWithParam<Emitters> {
protected:
    playtest::Session session;
};

TEST_P(RoomEmitters, EmitInTheirPlace) {
    const Emitters& emitters = GetParam();
    openKitchen(emitters.truck);
    std::vector<ParticleSystem*> systems;
    collect(playtest::kitchen(), systems);
    const int near = static_cast<int>(std::count_if(systems.begin(), systems.end(), [&](ParticleSystem* system) {
        return system->isEmitting() && distance(Rect{system->worldPosition(), {}}, emitters.place) < emitters.reach;
    }));
    EXPECT_GE(near, emitters.count);
}

const Emitters kEmitters[]{
    {20, 3, {614, 176}}, {20, 1, {1220, 297}}, {31, 3, {-97, 290}}, {19, 1, {-100, 300}}, {41, 1, {-80, 300}},
};

INSTANTIATE_TEST_SUITE_P(Rooms, RoomEmitters, testing::ValuesIn(kEmitters),
                         [](const testing::TestParamInfo<Emitters>& info) {
                             return "r" + std::to_string(info.param.truck) + "_" + std::to_string(info.index);
                         });

// A fridge that sets pastry shows snow falling behind its glass while it works, and none once it is done.
struct Chiller {
    int truck;
    // The tap that starts it.
    int tap;
    int station;
};

class SnowWhileChilling : public testing::TestWithParam<Chiller> {
protected:
    playtest::Session session;
};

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
