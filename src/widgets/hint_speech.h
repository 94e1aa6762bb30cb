// The tutorial's speech popup, with the chef beside it.
#pragma once

#include <string>

#include "widgets/sprites.h"

namespace engine {
class Label;
class Rig;
}  // namespace engine

class HintSpeech : public MSSprite {
public:
    // The words are set in our speech ink unless the tutorial asks for its own.
    explicit HintSpeech(engine::Color ink = kSpeechInk);

    void standAt(engine::Vec2 position);
    // Moves to the other side of the screen from a highlight, `gapBelow` under it if that is in the upper half.
    void standBeside(engine::Rect highlight, float gapBelow);
    // Rises, beside the same highlight, until it stands `gap` above `below`; false if the hat would leave the screen.
    bool riseAbove(engine::Rect below, float gap);
    // What the popup and the chef beside it take up where they stand, in the parent's points.
    engine::Rect room() const;
    // The chef stands under the highlight and her hat reaches into it.
    bool chefUnder(engine::Rect highlight) const;
    void say(const std::string& english);
    // The chef grows in from her unturned, flat pose rather than from her facing, so that beside a highlight on the
    // left she turns round as she comes up.
    void setChefTurnsIn(bool turns) { chefTurnsIn_ = turns; }
    // How long the popup waits before it grows in once it is told what to say; the chef comes up 0.3 s after it.
    void setEntranceWait(float seconds) { entranceWait_ = seconds; }
    // Above 0, the popup grows in on both sides at once while it fades in, over that long, and the chef stands on it
    // from the start, in place of the two-step grow with the chef coming up after it.
    void setFadingGrow(float seconds) { fadingGrow_ = seconds; }
    void withdraw();
    const engine::Label& body() const { return *body_; }

    static constexpr engine::Color kSpeechInk{74, 44, 26};

private:
    void putChefOn(bool left, float y);
    void IdleAnimation();

    engine::Rig* chef_;
    engine::Label* body_;
    bool chefOnLeft_ = true;
    bool chefTurnsIn_ = false;
    float entranceWait_ = 0.3f;
    float fadingGrow_ = 0;
};
