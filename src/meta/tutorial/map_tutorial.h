// Runs the map's tutorials, one after another, as a child of the display. It closes the hint gate on each step's
// identity, finds the node that carries it and keeps the hand on it. A tutorial whose target cannot be reached ends, so
// that the gate never locks the player out.
#pragma once

#include <optional>

#include "level/walkthrough.h"
#include "meta/tutorial/tutorial_scripts.h"

class MapTutorial : public engine::Layer {
public:
    static constexpr int kZ = Walkthrough::kZ + 1;

    // Starts the first tutorial that is due and new, or opens the gate.
    void CheckForhint();
    void nextHintStep();
    // Whether the running step closes a popup, and the next one goes on in the level start popup.
    bool leadsIntoLevel() const;

protected:
    void init() override;

private:
    void BoosterUnlockEffect();
    void beginStep();
    void watchStep();
    void followTarget();
    void tapped();
    void finish();

    const TutorialScript* script_ = nullptr;
    const TutorialStep* step_ = nullptr;  // Null during the unlock animation.
    engine::Handle<Walkthrough> hintOverlay_;
    engine::Handle<> heldList_;
    std::optional<engine::Vec2> pointedAt_;
    float secondsInStep_ = 0;
    float secondsOutOfReach_ = 0;
    bool eventHintShown_ = false;
};
