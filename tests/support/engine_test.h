// The fixture for tests that need the engine but not the launched game: an empty store in memory, a new director, an
// empty profile folder, a set clock and seed 1. The game's own globals are not reset; ctest gives each test a process.
#pragma once

#include <gtest/gtest.h>

#include "engine/io/temp_folder.h"
#include "engine/scene/director.h"

class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Makes a T the main layer of the running scene.
    template <class T = engine::Layer, class... Args>
    T* show(Args... args) {
        engine::director().replaceScene([=] { return engine::make<T>(args...); });
        runFrames(1);
        return static_cast<T*>(engine::director().mainLayer());
    }

    static void runFrames(int count);
    static void runSeconds(double seconds);
    // Touches, runs a frame, lifts and runs another.
    static void tapAt(engine::Vec2 point);

    // The writable path.
    const engine::TempFolder profile;
};
