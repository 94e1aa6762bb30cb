// Restaurant 45's worktops: every shrimp plate and sandwich board that an upgrade brings is a marked place on its
// worktop until then, standing where the station will stand, and the marks go once everything is bought. A fryer's
// place shows its lock (scenario r45/fryer_locks).
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/script.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/sprites.h"

namespace {

struct MarkedGroup {
    const char* place;
    int firstIdentity;
};
// The shrimp plates and the sandwich boards, three places each.
constexpr MarkedGroup kMarkedGroups[] = {{"T45_ShrimpPlatePlace.png", 12}, {"T45_SandwichPlatePlace.png", 40}};
constexpr int kPlaces = 3;

std::vector<engine::Vec2> marksOf(const char* place) {
    std::vector<engine::Vec2> marks;
    for (engine::Node* child : playtest::kitchen().playLayer().children()) {
        auto* sprite = dynamic_cast<MSSprite*>(child);
        if (sprite && sprite->pictureName() == place) marks.push_back(sprite->position());
    }
    return marks;
}

void expectAMarkForEachLockedPlace() {
    for (const MarkedGroup& group : kMarkedGroups) {
        SCOPED_TRACE(group.place);
        std::vector<engine::Vec2> locked;
        for (int identity = group.firstIdentity; identity < group.firstIdentity + kPlaces; ++identity) {
            const Station* station = playtest::kitchen().station(identity);
            ASSERT_NE(station, nullptr) << identity;
            if (station->isLocked()) locked.push_back(station->slot().at);
        }
        std::vector<engine::Vec2> marks = marksOf(group.place);
        // The kit builds a group's stations in its own order; the marks are compared as places.
        const auto byPlace = [](engine::Vec2 a, engine::Vec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
        std::ranges::sort(marks, byPlace);
        std::ranges::sort(locked, byPlace);
        ASSERT_EQ(marks.size(), locked.size());
        for (size_t k = 0; k < marks.size(); ++k) {
            EXPECT_FLOAT_EQ(marks[k].x, locked[k].x);
            EXPECT_FLOAT_EQ(marks[k].y, locked[k].y);
        }
    }
}

TEST(Restaurant45Kitchen, MarksThePlacesOfTheStationsThatUpgradesBring) {
    playtest::Session session;
    // With nothing bought, one plate and one board stand and two places wait in each group.
    playtest::play("launch\n kitchen 45 12 1");
    for (const MarkedGroup& group : kMarkedGroups) EXPECT_EQ(marksOf(group.place).size(), kPlaces - 1) << group.place;
    expectAMarkForEachLockedPlace();

    playtest::play("kitchen 45 12 1 upgraded");
    for (const MarkedGroup& group : kMarkedGroups) EXPECT_TRUE(marksOf(group.place).empty()) << group.place;
}

}  // namespace
