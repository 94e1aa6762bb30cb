// One level on a world map: a stack of cards for the shifts still to play, or a single card when it is locked or
// finished. The thumbnail after a key station carries that station's box until it is opened.
#pragma once

#include <array>

#include "state/level_state.h"
#include "widgets/sprites.h"

class KeyBox;

class LevelThumb : public MSSprite {
public:
    // Shows what the store holds for that local level of RunningTruck.
    explicit LevelThumb(int level);

    bool isLocked() const;
    // Its third shift is next, and is a hard one.
    bool isHard() const { return name() == kNameHard; }
    bool offersExtraShift() const { return name() == kNameExtraShift; }
    bool isHit(engine::Vec2 world) const;

    // The cards of the level that the map proposes hop.
    void setHopping(bool hopping);

    // Null while it shows its level.
    KeyBox* keyBox() const { return keyBox_; }
    void showKeyBox(int keysNeeded);
    void showLevel();

private:
    static constexpr const char* kNameHard = "HardLevel";
    static constexpr const char* kNameExtraShift = "ExtraShift";

    void addCards();
    void hideFace();
    void showFinished();

    int level_;
    engine::Node* number_;
    engine::Node* shadow_;
    std::array<MSSprite*, kShiftsPerLevel> cards_{};
    engine::Handle<KeyBox> keyBox_;
};
