// How the kitchens stand on their counters, fully upgraded and with every slot showing, by the rules of the art guide
// that each kitchen's style says it is built to: decor stays behind the customers, and cookers that stand one behind
// the other keep each other's food in sight. Every kitchen of the catalog is looked at, and skips the rules that its
// style does not claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/format.h"
#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/progress.h"
#include "restaurants/catalog_trucks.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/kitchen.h"
#include "state/progress.h"
#include "widgets/screen.h"

using namespace engine;

namespace {

// Customers stand behind the counter's ledge, whose top is this high; what the kitchen puts in front of them stays
// below it.
constexpr float kLedgeTop = 402;
// The counter itself is a picture as wide as the widest screen, clear above its ledge.
constexpr float kRoomWidth = 1500;
// The front edge of the ledge, where the counter's top ends. Worktops lie on the counter and reach just under the
// ledge's lip; everything that stands on them stays in front of this edge.
constexpr float kLedgeFront = 370;
constexpr int kWorktopZ = 1;

class CounterLayout : public testing::TestWithParam<int> {
protected:
    CounterLayout() {
        playtest::launch();
        playtest::reach(truck, shippedLevelCount(truck));
        playtest::upgradeKitchen(truck);
        playtest::openShift(truck, shippedLevelCount(truck), 1);
    }

    const Kitchen& kitchen() const { return playtest::kitchen(); }
    const CounterRules& rules() const { return kitchen().style().counter; }

    playtest::Session session;
    const int truck = GetParam();
};

std::string kitchenName(const testing::TestParamInfo<int>& info) {
    return truckTestName(info.param);
}

// Boxes that only touch leave each other alone.
bool overlap(const Rect& a, const Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

TEST_P(CounterLayout, DecorStandsBehindTheCustomers) {
    if (!rules().decorBehindTheCustomers) GTEST_SKIP() << "its decor keeps a layout of its own";
    for (Node* child : kitchen().playLayer().children()) {
        const auto* sprite = dynamic_cast<const MSSprite*>(child);
        if (!sprite || dynamic_cast<const Station*>(child) || sprite->worldBox().size.width > kRoomWidth) continue;
        EXPECT_LE(sprite->worldBox().top(), kLedgeTop) << sprite->pictureName();
    }
}

// A prop behind the customers that is narrower than the narrowest screen lies wholly on the widest, 21:9, and what
// spans the narrowest, a garland say, ends beyond the widest's edges, not in mid-air. The props that stand beside the
// counter, in the wings that wide screens show, are whole in every window from 16:9 to 21:9, or not shown in it: no
// window's edge cuts them. What belongs to such a prop goes with it: nothing stands beside the narrowest screen over
// a prop that is not shown. This holds in every kitchen.
using Props = CounterLayout;

// The narrowest, 18:9 and 19:9, where the wings hold the narrowest props only, two between that many screens have,
// and the widest.
constexpr PixelSize kWindows[] = {{1136, 640}, {1280, 640}, {1360, 640}, {1520, 720}, {1600, 720}, {1680, 720}};

TEST_P(Props, AreWholeInEveryWindow) {
    for (const PixelSize window : kWindows) {
        if (window.width != kWindows[0].width) {
            session.setScreen(window);
            playtest::openShift(truck, shippedLevelCount(truck), 1);
        }
        SCOPED_TRACE(format("in a window of %dx%d", window.width, window.height));
        // Boxes in the kitchen's own points, whatever the window.
        const Affine fromWorld = Affine::translation({-kitchen().toWorld(Vec2{}).x, 0});
        // What is drawn of it, not its canvas.
        const auto drawn = [&](const Sprite& sprite) {
            return (fromWorld * sprite.toWorld()).apply(sprite.frame().trimmed);
        };
        const auto expectOnTheWidest = [&](const Node& child) {
            const auto* sprite = dynamic_cast<const MSSprite*>(&child);
            if (!sprite || !sprite->isVisible() || dynamic_cast<const Station*>(&child)) return;
            const Rect box = drawn(*sprite);
            const float left = -decor::kBesideWidth;
            const float right = kDesignSize.width + decor::kBesideWidth;
            if (box.size.width < kDesignSize.width) {
                EXPECT_TRUE(box.left() >= left && box.right() <= right)
                    << sprite->pictureName() << " from " << box.left() << " to " << box.right();
            } else {
                EXPECT_TRUE(box.left() <= left && box.right() >= right)
                    << sprite->pictureName() << " spans only " << box.left() << " to " << box.right();
            }
        };
        for (const Node* child : kitchen().children()) expectOnTheWidest(*child);
        // The scenery on the counter too, but for what hangs from above the screen, a curtain or a garland, which goes
        // on beyond its edge.
        for (const Node* child : kitchen().playLayer().children()) {
            if (child->worldBox().top() < kDesignSize.height) expectOnTheWidest(*child);
        }

        int beside = 0;
        const auto expectInTheWindow = [&](Node& prop) {
            if (prop.name() != decor::kBesideName || !prop.isVisible()) return;
            ++beside;
            prop.walk([&](Node& piece) {
                const auto* sprite = dynamic_cast<const Sprite*>(&piece);
                if (!sprite || !sprite->isVisible() || !sprite->frame().texture) return;
                const Rect box = drawn(*sprite);
                EXPECT_TRUE(box.left() >= -WidthAdjust && box.right() <= kDesignSize.width + WidthAdjust)
                    << sprite->pictureName() << " from " << box.left() << " to " << box.right();
            });
        };
        const_cast<Kitchen&>(kitchen()).walk(expectInTheWindow);
        if (window.width == kWindows[0].width) {
            EXPECT_EQ(beside, 0) << "a prop shows beside the narrowest screen";
        }

        // A piece that blinks shows now and then, whether or not it does now.
        const auto mayShow = [](const Node& piece) { return piece.isVisible() || piece.isActing(); };
        const auto nameOf = [](const Node& node) {
            const auto* sprite = dynamic_cast<const MSSprite*>(&node);
            return std::string(sprite ? sprite->pictureName() : node.name());
        };
        const auto beyondTheNarrowest = [](const Rect& box) {
            return box.center().x < 0 || box.center().x > kDesignSize.width;
        };
        // What a picture draws, not its canvas: a lamp's canvas reaches far below the lamp that hangs in it.
        const auto inked = [&](const Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            return sprite && sprite->frame().texture ? drawn(*sprite) : fromWorld.apply(node.worldBox());
        };
        for (const Node* layer :
             {static_cast<const Node*>(&kitchen()), static_cast<const Node*>(&kitchen().playLayer())}) {
            for (const Node* prop : layer->children()) {
                if (prop->name() != decor::kBesideName || prop->isVisible()) continue;
                const Rect place = inked(*prop);
                for (const Node* piece : layer->children()) {
                    // A curtain that hangs from above the screen over where the prop stood does not stand by it.
                    if (piece == prop || piece->name() == decor::kBesideName || !mayShow(*piece) ||
                        dynamic_cast<const Station*>(piece) || piece->worldBox().top() >= kDesignSize.height) {
                        continue;
                    }
                    const Rect box = inked(*piece);
                    EXPECT_FALSE(beyondTheNarrowest(box) && overlap(box, place))
                        << nameOf(*piece) << " stands by the hidden " << nameOf(*prop);
                }
            }
        }
    }
}

TEST_P(CounterLayout, CookersOfOneGroupNeverCoverEachOther) {
    if (!rules().decorBehindTheCustomers) GTEST_SKIP() << "its cookers keep a layout of their own";
    for (const GroupPlan& group : kitchen().describe()) {
        if (group.kind != StationKind::Cooker) continue;
        for (auto one = group.slots.begin(); one != group.slots.end(); ++one) {
            for (auto other = std::next(one); other != group.slots.end(); ++other) {
                EXPECT_FALSE(overlap(kitchen().station(one->identity)->worldBox(),
                                     kitchen().station(other->identity)->worldBox()))
                    << one->identity << " and " << other->identity;
            }
        }
    }
}

// Every tappable station, whose picture is its hit box, stands wholly on the screen and in front of the ledge, so no
// edge cuts it and it covers no customer.
using StationsOnTheCounter = CounterLayout;

TEST_P(StationsOnTheCounter, StandOnTheScreenBelowTheLedge) {
    if (!rules().stationsBelowTheLedge) GTEST_SKIP() << "its stations keep a layout of their own";
    const Rect screen{{0, 0}, kDesignSize};
    for (const GroupPlan& group : kitchen().describe()) {
        for (const SlotPlan& slot : group.slots) {
            const Station* station = kitchen().station(slot.identity);
            if (!station || !station->isVisible()) continue;
            const Rect box = station->worldBox();
            EXPECT_TRUE(box.left() >= screen.left() && box.right() <= screen.right() && box.bottom() >= screen.bottom())
                << station->pictureName() << " at " << box.left() << " " << box.bottom() << " " << box.right() << " "
                << box.top();
            EXPECT_LE(box.top(), kLedgeTop) << station->pictureName();
        }
    }
}

// The worktops under the stations are drawn whole, back corners and all. A worktop that leans towards the back of the
// counter further than its picture reaches ends in a straight upright line at the picture's side: a long run of solid
// pixels there, which the rounded corner of a whole one never makes. (Its front runs along the picture's foot, as it
// should.)
using WholeWorktops = CounterLayout;

// The longest run of solid pixels up either side of a picture's canvas, in points.
float longestSolidSide(const SpriteFrame& frame) {
    constexpr int kSolid = 230;
    constexpr float kOnTheEdge = 0.5f;
    const Rect& ink = frame.trimmed;
    const Image page = frame.texture->load(1);
    const float left = frame.uvBottomLeft.x * static_cast<float>(page.width());
    const float right = frame.uvTopRight.x * static_cast<float>(page.width());
    const float top = frame.uvTopRight.y * static_cast<float>(page.height());
    const float bottom = frame.uvBottomLeft.y * static_cast<float>(page.height());
    const float density = (right - left) / std::max(ink.size.width, 1.f);
    const auto at = [&](float x, float y) {
        return page
            .at(std::clamp(static_cast<int>(x), 0, page.width() - 1),
                std::clamp(static_cast<int>(y), 0, page.height() - 1))
            .a;
    };
    // Walks one side of the page's part, from `from` by `step` pixels, `count` times.
    const auto run = [&](Vec2 from, Vec2 step, int count) {
        int best = 0, current = 0;
        for (int i = 0; i < count; ++i) {
            current = at(from.x + step.x * i, from.y + step.y * i) >= kSolid ? current + 1 : 0;
            best = std::max(best, current);
        }
        return best / density;
    };
    const int down = static_cast<int>(bottom - top);
    float longest = 0;
    if (ink.left() < kOnTheEdge) longest = std::max(longest, run({left, top}, {0, 1}, down));
    if (ink.right() > frame.size.width - kOnTheEdge) longest = std::max(longest, run({right - 1, top}, {0, 1}, down));
    return longest;
}

// A straight cut this long, in points, shows.
constexpr float kCut = 12;

TEST_P(WholeWorktops, ReachTheirBackCorners) {
    for (Node* child : kitchen().playLayer().children()) {
        const auto* sprite = dynamic_cast<const MSSprite*>(child);
        if (!sprite || !sprite->isVisible() || dynamic_cast<const Station*>(child) || sprite->z() != kWorktopZ ||
            sprite->worldBox().size.width > kRoomWidth || !sprite->frame().texture) {
            continue;
        }
        EXPECT_LT(longestSolidSide(sprite->frame()), kCut) << sprite->pictureName();
    }
}

// In a kitchen whose worktops are pictures of their own, what stands on the counter stands on one of them: the foot
// of every station above the lower shelf lies on a worktop's pixels, not on the bare counter beside them. (A portion in
// a tray stands in the tray, which is checked in its stead.)
using OnWorktops = CounterLayout;

// The lower shelf, which holds the sources and machines that feed the worktops, ends this high; above it is the
// counter.
constexpr float kShelfTop = 120;
// A station's foot: this far up from the bottom of its picture, inside the shadow that it casts.
constexpr float kFootHeight = 0.15f;

bool solidAt(const Sprite& sprite, Vec2 world) {
    constexpr int kSolid = 128;
    const SpriteFrame& frame = sprite.frame();
    const Vec2 point = sprite.toLocal(world);
    if (!frame.texture || !frame.trimmed.contains(point)) return false;
    const Image page = frame.texture->load(1);
    const Vec2 uv = frame.uvAt(point);
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(page.width())), 0, page.width() - 1);
    const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(page.height())), 0, page.height() - 1);
    return page.at(x, y).a >= kSolid;
}

TEST_P(OnWorktops, StationsOnTheCounterStandOnAWorktop) {
    if (!rules().stationsOnWorktops) GTEST_SKIP() << "its worktops are drawn in its counter";
    std::vector<const Sprite*> worktops;
    for (const Node* child : kitchen().playLayer().children()) {
        const auto* sprite = dynamic_cast<const MSSprite*>(child);
        if (sprite && sprite->isVisible() && !dynamic_cast<const Station*>(child) && sprite->z() == kWorktopZ &&
            sprite->worldBox().size.width <= kRoomWidth) {
            worktops.push_back(sprite);
        }
    }
    ASSERT_FALSE(worktops.empty());
    std::vector<const Node*> feet;
    for (const GroupPlan& group : kitchen().describe()) {
        for (const SlotPlan& slot : group.slots) {
            const Station* station = kitchen().station(slot.identity);
            if (!station || !station->isVisible()) continue;
            feet.push_back(station->parent() == &kitchen().playLayer() ? station : station->parent());
        }
    }
    std::sort(feet.begin(), feet.end());
    feet.erase(std::unique(feet.begin(), feet.end()), feet.end());
    for (const Node* node : feet) {
        const Rect box = node->worldBox();
        const Vec2 foot{box.origin.x + box.size.width / 2, box.bottom() + box.size.height * kFootHeight};
        if (foot.y < kShelfTop) continue;
        const bool onWorktop = std::ranges::any_of(worktops, [&](const Sprite* top) { return solidAt(*top, foot); });
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        EXPECT_TRUE(onWorktop) << (sprite ? sprite->pictureName() : playtest::className(*node)) << " at " << foot.x
                               << " " << foot.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Kitchens, OnWorktops, testing::ValuesIn(catalogTrucks()), kitchenName);

// In a kitchen laid out to it, the back row and the props on the worktops stand in front of the ledge, and none
// rises into the ledge where the customers stand.
using BackRow = CounterLayout;

TEST_P(BackRow, StaysInFrontOfTheLedge) {
    if (!rules().backRowBeforeTheLip) GTEST_SKIP() << "its back row may reach the lip";
    for (const GroupPlan& group : kitchen().describe()) {
        for (const SlotPlan& slot : group.slots) {
            const Station* station = kitchen().station(slot.identity);
            if (!station || !station->isVisible()) continue;
            EXPECT_LE(station->worldBox().top(), kLedgeFront) << station->pictureName();
        }
    }
    for (Node* child : kitchen().playLayer().children()) {
        const auto* sprite = dynamic_cast<const MSSprite*>(child);
        if (!sprite || !sprite->isVisible() || dynamic_cast<const Station*>(child) || sprite->z() <= kWorktopZ ||
            sprite->worldBox().size.width > kRoomWidth) {
            continue;
        }
        EXPECT_LE(sprite->worldBox().top(), kLedgeFront) << sprite->pictureName();
    }
}

INSTANTIATE_TEST_SUITE_P(Kitchens, BackRow, testing::ValuesIn(catalogTrucks()), kitchenName);

INSTANTIATE_TEST_SUITE_P(Kitchens, StationsOnTheCounter, testing::ValuesIn(catalogTrucks()), kitchenName);

// A station's picture is as large as its neighbours leave it room for: half of a kitchen's tappable stations, the
// median, are at least this many points across their shorter side, as the best kitchens' are.
constexpr float kMedianShorterSide = 70;
using StationSizes = CounterLayout;

TEST_P(StationSizes, HalfAreAtLeastTheFloorAcross) {
    std::vector<float> sides;
    for (const GroupPlan& group : kitchen().describe()) {
        for (const SlotPlan& slot : group.slots) {
            const Station* station = kitchen().station(slot.identity);
            if (!station || !station->isVisible()) continue;
            sides.push_back(std::min(station->worldBox().size.width, station->worldBox().size.height));
        }
    }
    ASSERT_FALSE(sides.empty());
    std::sort(sides.begin(), sides.end());
    const size_t middle = sides.size() / 2;
    const float median = sides.size() % 2 ? sides[middle] : (sides[middle - 1] + sides[middle]) / 2;
    EXPECT_GE(median, kMedianShorterSide);
}

INSTANTIATE_TEST_SUITE_P(Kitchens, StationSizes, testing::ValuesIn(catalogTrucks()), kitchenName);

// On a screen taller than 4:3 the room's sky goes on up to the screen's top, behind the game's panels.
class TallScreen : public testing::TestWithParam<int> {
protected:
    static playtest::Options tall() {
        playtest::Options settings = playtest::options();
        settings.screen = {800, 1000};
        return settings;
    }

    playtest::Session session{tall()};
};

TEST_P(TallScreen, TheSkyReachesTheTop) {
    const int truck = GetParam();
    playtest::launch();
    playtest::reach(truck, 1);
    playtest::openShift(truck, 1, 1);
    if (playtest::kitchen().style().embedded) GTEST_SKIP() << "the screen that it is a layer of draws the sky";
    const float screenTop = kDesignSize.height + HeightAdjust;
    ASSERT_GT(screenTop, kDesignSize.width * 3 / 4);
    float backdropTop = 0;
    float skyTop = 0;
    for (const Node* child : playtest::kitchen().children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child);
        if (!sprite || sprite->worldBox().size.width < kDesignSize.width) continue;
        if (dynamic_cast<const MSSprite*>(child) && backdropTop == 0) {
            backdropTop = sprite->worldBox().top();
        } else if (sprite->worldBox().bottom() <= backdropTop) {
            skyTop = std::max(skyTop, sprite->worldBox().top());
        }
    }
    EXPECT_GE(skyTop, screenTop);
}

INSTANTIATE_TEST_SUITE_P(Kitchens, TallScreen, testing::ValuesIn(catalogTrucks()), kitchenName);

INSTANTIATE_TEST_SUITE_P(Kitchens, WholeWorktops, testing::ValuesIn(catalogTrucks()), kitchenName);

INSTANTIATE_TEST_SUITE_P(Kitchens, Props, testing::ValuesIn(catalogTrucks()), kitchenName);

// The event kitchen stands its props beside the counter by the same rule.
INSTANTIATE_TEST_SUITE_P(EventKitchen, Props, testing::Values(1000), kitchenName);

INSTANTIATE_TEST_SUITE_P(Kitchens, CounterLayout, testing::ValuesIn(catalogTrucks()), kitchenName);

}  // namespace
