// Restaurant 26's own rule: burnt tacos filling is many pieces, and a double tap sends them all off in one throw.
#include <gmock/gmock.h>

#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/script.h"
#include "restaurants/kit/kitchen.h"

using namespace engine;

namespace {

constexpr int kFirstPan = 20;

TEST(Restaurant26Kitchen, EveryPieceOfBurntFillingFliesInOneThrow) {
    playtest::Session session;
    // A shift that allows the dustbin and burnt food.
    playtest::play("launch\n kitchen 26 30 2 upgraded\n wait 2.5\n use 18\n wait 22\n expect station 20 = burnt");
    Station& pan = *playtest::kitchen().station(kFirstPan);
    const Parts pieces = pan.parts(kTagBurnt);
    ASSERT_GT(pieces.size(), 1u);
    std::vector<Vec2> homes;
    for (const Part* piece : pieces) homes.push_back(piece->worldPosition());

    // As a double tap on the pan does: the piece that shows is handed over.
    playtest::kitchen().dustbinAction(pan, *pieces.front());
    playtest::wait(0.1);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        EXPECT_TRUE(pieces[index]->isVisible()) << "piece " << index;
        EXPECT_GT(pieces[index]->worldPosition().x, homes[index].x) << "piece " << index;
    }
    playtest::wait(0.5);
    playtest::play("expect station 20 = empty");
}

}  // namespace
