// The build-up screen's two lessons: starting the first level, and building the first object with the first star.
#pragma once

#include <functional>

#include "engine/scene/node.h"

class Walkthrough;

enum BuildUpIdentity : int {
    kIdentityBuildUpPlay = 8000,
    kIdentityFirstThumb,
    kIdentityFirstDesign,
    kIdentityConfirmDesign,
    kIdentityBuyObject,
};

class BuildUpTutorial {
public:
    // `locate` answers the world point of the node with an identity.
    BuildUpTutorial(engine::Node& screen, std::function<engine::Vec2(int identity)> locate);
    ~BuildUpTutorial();

    // Starts the lesson that is due, and says whether there is one. None starts while a popup stands on the screen.
    bool CheckForhint();
    // Whether a lesson is due but waits for the screen to be clear.
    bool isWaiting() const { return waiting_; }
    // These do nothing while no lesson runs.
    void nextHintStep();
    // Nothing is pointed at and nothing can be tapped until the next step.
    void suspend();
    void end();

private:
    // A lesson whose target stays covered, by a popup that only it could close, gives way.
    void watch();

    engine::Node& screen_;
    std::function<engine::Vec2(int)> locate_;
    engine::Handle<Walkthrough> overlay_;
    std::size_t stepsShown_ = 0;
    float secondsCovered_ = 0;
    bool waiting_ = false;
};
