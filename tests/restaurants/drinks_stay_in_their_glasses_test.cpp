// A glass and all it holds pop as one, in every kitchen that serves drinks, looked at frame by frame: once a drink
// stands full in its glass, it stays full at its own place and size on the glass, whatever the glass does as it lands,
// until the glass is emptied. So no frame shows a drink out of its glass, or a full glass flashing empty while its
// drink springs up again from nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "catalog_trucks.h"
#include "engine/core/format.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/script.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/pour_rule.h"

using namespace engine;

namespace {

// Kitchen 35's juice pops up inside each glass as the glass pops in from nothing.
const std::set<int> kDrinksThatPopInTheirGlass{35};

constexpr float kNear = 0.01f;

bool standsAsLaid(const Part& part) {
    const PartStyle& own = part.style();
    const auto* fill = dynamic_cast<const Fill*>(&part);
    return part.isVisible() && (!fill || fill->level() == 1) && part.position().distanceTo(own.at) < kNear &&
           std::abs(part.rotation() - own.rotation) < kNear && std::abs(part.scaleX() - own.scale) < kNear &&
           std::abs(part.scaleY() - own.scale) < kNear;
}

bool inside(const Rect& inner, const Rect& outer) {
    using pour_rule::kBrush;
    return inner.left() >= outer.left() - kBrush && inner.right() <= outer.right() + kBrush &&
           inner.bottom() >= outer.bottom() - kBrush && inner.top() <= outer.top() + kBrush;
}

// The liquids of a glass.
std::vector<const Fill*> liquidsOf(const Station& glass) {
    std::vector<const Fill*> liquids;
    for (const Part* part : glass.parts()) {
        if (const auto* fill = dynamic_cast<const Fill*>(part)) liquids.push_back(fill);
    }
    return liquids;
}

class DrinksStayInTheirGlasses : public testing::TestWithParam<int> {
protected:
    DrinksStayInTheirGlasses() {
        playtest::launch();
        playtest::openLastLevelFullyUpgraded(GetParam());
    }
    ~DrinksStayInTheirGlasses() override { playtest::watchFrames(nullptr); }

    std::vector<const Station*> glasses() const {
        std::vector<const Station*> found;
        for (const auto& group : playtest::kitchen().groups()) {
            // Served to a customer, not a pot that fills bowls.
            const GroupPlan plan = group->describe();
            if (group->kind() != StationKind::Container || plan.dishes.empty() || plan.gives) continue;
            for (const Station* station : group->stations()) {
                if (!station->isLocked() && !liquidsOf(*station).empty()) found.push_back(station);
            }
        }
        return found;
    }

    playtest::Session session;
};

TEST_P(DrinksStayInTheirGlasses, FromTheFrameTheyStandFullUntilTheGlassIsEmptied) {
    const std::vector<const Station*> watched = glasses();
    if (watched.empty()) GTEST_SKIP() << "no drinks";
    if (kDrinksThatPopInTheirGlass.contains(GetParam())) GTEST_SKIP() << "its drink pops in its glass";
    // The liquids that have stood full at their place, while their glass is not emptied.
    std::set<const Fill*> full;
    std::set<const Station*> filled;
    int fullFrames = 0;
    std::string fault;
    playtest::watchFrames([&] {
        for (const Station* glass : watched) {
            for (const Fill* liquid : liquidsOf(*glass)) {
                // Whatever it does, a liquid that shows stays inside its glass.
                if (fault.empty() && playtest::isOnShow(*liquid) && glass->scaleX() > 0 && glass->scaleY() > 0 &&
                    !inside(pour_rule::drawnBox(*liquid), pour_rule::drawnBox(*glass))) {
                    fault = liquid->pictureName() + " stands out of " + glass->pictureName() + " at " +
                            pour_rule::pointsOf(pour_rule::drawnBox(*liquid));
                }
                const bool laid = standsAsLaid(*liquid);
                if (glass->isEmpty() && !laid) full.erase(liquid);
                if (!full.contains(liquid)) {
                    if (laid) full.insert(liquid);
                    continue;
                }
                ++fullFrames;
                filled.insert(glass);
                if (laid || !fault.empty()) continue;
                fault = format("%s in %s stands at %.1f %.1f, %.2f by %.2f of its size, %.2f full, %s",
                               liquid->pictureName().c_str(), glass->pictureName().c_str(), liquid->position().x,
                               liquid->position().y, liquid->scaleX() / liquid->style().scale,
                               liquid->scaleY() / liquid->style().scale, liquid->level(),
                               liquid->isVisible() ? "shown" : "hidden");
            }
        }
    });
    playtest::play("work 2\nwait 1\nwork 2\nautoplay 20");
    EXPECT_GT(fullFrames, 0) << "no drink stood full in its glass";
    EXPECT_EQ(fault, "");
    std::cout << "[ glasses ] r" << GetParam() << ": " << filled.size() << " of " << watched.size()
              << " glasses stood full\n";
}

INSTANTIATE_TEST_SUITE_P(Kitchens, DrinksStayInTheirGlasses, testing::ValuesIn(everyKitchen()),
                         [](const testing::TestParamInfo<int>& info) { return "r" + std::to_string(info.param); });

}  // namespace
