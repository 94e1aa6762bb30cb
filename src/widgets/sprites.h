// The two picture classes of the game, and makers that create, place and attach one in a call. A missing picture is
// reported and never stops a screen.
#pragma once

#include <string_view>

#include "engine/gfx/nine_slice.h"
#include "engine/gfx/sprite.h"

// The number by which a tap handler, and the tutorial tap gate, know a picture.
class Identified {
public:
    int getIdentity() const { return identity_; }
    void setIdentity(int identity) { identity_ = identity; }

private:
    int identity_ = 0;
};

// The plain picture. As a kitchen station it also carries the station's state.
class MSSprite : public engine::Sprite, public Identified {
public:
    MSSprite() = default;
    // Shows the empty dot when the picture is nowhere.
    explicit MSSprite(std::string_view picture);

    void setAll(int index, int identity, bool busy, bool burned, bool ready, int actionStep, int recipe);
    void resetAll(bool busy, bool burned, bool ready, int actionStep, int recipe);

    // Its place in its group of like stations.
    int getIndex() const { return index_; }
    bool getIsBusy() const { return busy_; }
    void setIsBusy(bool busy) { busy_ = busy; }
    bool getIsBurned() const { return burned_; }
    void setIsBurned(bool burned) { burned_ = burned; }
    bool getIsItemReady() const { return ready_; }
    void setIsItemReady(bool ready) { ready_ = ready; }
    // The dish it holds; kitchens write -1 for none.
    int getReceipe() const { return recipe_; }
    void setReceipe(int recipe) { recipe_ = recipe; }
    // How many steps of its dish or process are done.
    int getActionStep() const { return actionStep_; }
    void setActionStep(int step) { actionStep_ = step; }

private:
    int index_ = 0;
    bool busy_ = false;
    bool burned_ = false;
    bool ready_ = false;
    int recipe_ = 0;
    int actionStep_ = 0;
};

// The stretchable picture of panels, bars and buttons.
class SC9Sprite : public engine::NineSlice, public Identified {
public:
    using NineSlice::NineSlice;

    // An inset of 0 or less stays as it was.
    void setScale9PrefSize(engine::Size size, float top = 0, float right = 0, float bottom = 0, float left = 0);
};

MSSprite* createTPSprite(engine::Node* parent, std::string_view picture, engine::Vec2 position, int z = 0);
SC9Sprite* createSC9Sprite(engine::Node* parent, std::string_view picture, engine::Vec2 position, int z = 0);
SC9Sprite* createSC9Sprite(engine::Node* parent, std::string_view picture, engine::Vec2 position, engine::Size size,
                           int z = 0);

// The middle of a node in its own space, moved by `offset`: where its children are usually put.
inline engine::Vec2 centerOf(const engine::Node* node, engine::Vec2 offset = {}) {
    return node->size().center() + offset;
}

// The empty dot when the picture is nowhere.
engine::SpriteFrame getSpriteFrame(std::string_view picture);
// The icon of a LevelGoalKind.
std::string getGoalImageName(int kind, bool big);

// Scales a picture so that its longer side measures `size`.
void AdjustScale1(engine::Node* picture, float size);

// On a screen taller than a backdrop was drawn for, its sky goes on up to `top`, in its parent's points: a strip of the
// rows just below its top edge, which may be soft, and below `drawnTop`, stretched up behind it. The strip is taken at
// `column` in the parent's points, as a row across the top would stretch a cloud or a star that touches it into a
// streak. Nothing is added where the backdrop reaches that high.
void raiseSky(engine::Sprite& backdrop, float top, float column, float drawnTop);
