// A fixture for a test that looks at every kitchen, each as it is at its busiest: the progress of a player at its last
// level, every item raised to its last level, and the first shift of that level open with its customers coming.
#pragma once

#include <gtest/gtest.h>

#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/session.h"

class BusiestKitchen : public testing::TestWithParam<int> {
protected:
    BusiestKitchen() {
        playtest::launch();
        playtest::openLastLevelFullyUpgraded(GetParam());
    }

    playtest::Session session;
};
