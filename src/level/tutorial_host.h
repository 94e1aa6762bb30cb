#pragma once

// What the referee needs of the kitchen it stands in.
class TutorialHost {
public:
    // Play begins. The kitchen runs the tutorial that is due, if any, and then calls PATopPanel::PAHintOverCallback.
    virtual void checkForHint() = 0;
    // Whether checkForHint would start a tutorial now.
    virtual bool hasTutorialDue() const = 0;

protected:
    ~TutorialHost() = default;
};
