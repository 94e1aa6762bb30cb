// Restaurant 39's worktops: the place of every station that a later level or an upgrade brings is marked out until
// the station stands there, and no mark is left once everything is in and bought.
#include <gmock/gmock.h>

#include <map>
#include <string>

#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/script.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/sprites.h"

namespace {

using Marks = std::map<std::string, int>;

// How many marks of each waiting place stand in the play layer.
Marks marks() {
    Marks counted;
    for (engine::Node* child : playtest::kitchen().playLayer().children()) {
        auto* sprite = dynamic_cast<MSSprite*>(child);
        if (sprite && sprite->pictureName().find("Place.png") != std::string::npos) ++counted[sprite->pictureName()];
    }
    return counted;
}

struct Stage {
    const char* kitchen;
    Marks expected;
};

TEST(Restaurant39Kitchen, MarksThePlacesOfTheStationsStillToCome) {
    const Stage stages[] = {
        // The first level: no crab and no greens yet, and one griller, plate and glass of three.
        {"kitchen 39 1 1",
         {{"T39_StoragePlace.png", 1},
          {"T39_BowlPlace.png", 3},
          {"T39_GrillerPlace.png", 2},
          {"T39_PlatePlace.png", 2},
          {"T39_GlassPlace.png", 2}}},
        // Crab and asparagus are in, and the sausage board has come with one plate of three.
        {"kitchen 39 12 1",
         {{"T39_BowlPlace.png", 2},
          {"T39_GrillerPlace.png", 2},
          {"T39_PlatePlace.png", 2},
          {"T39_GlassPlace.png", 2},
          {"T39_SausagePlatePlace.png", 2}}},
        {"kitchen 39 40 1 upgraded", {}},
    };
    playtest::Session session;
    playtest::play("launch");
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.kitchen);
        playtest::play(stage.kitchen);
        EXPECT_EQ(marks(), stage.expected);
    }
}

}  // namespace
