/*
 * Gives each test a fresh scene on the shared director, where time moves only when the test steps
 * it.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/director.h"
#include "engine/scene/input.h"

namespace engine {

// An empty running scene, stepped by hand.
class Stage : public testing::Test {
protected:
    Stage() {
        director().replaceScene<Layer>();
        frames(1);
        root = director().mainLayer();
    }
    ~Stage() override { director().reset(); }

    static void frames(long count) {
        for (long i = 0; i < count; ++i) director().step(1.0f / 60);
    }
    // Rounds to the nearest whole frame: 0.5 seconds makes 30 steps, 0.008 makes none.
    static void wait(float seconds) { frames(std::lround(seconds * 60)); }
    static void tap(Vec2 at) {
        input().touchBegan(at);
        input().touchEnded(at);
    }

    Node* root;
};

}  // namespace engine
