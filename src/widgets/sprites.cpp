/*
 * Creates pictures, attaches them to a parent and adjusts them to the room they must fill. The
 * makers for plain sprites look their frame up through getSpriteFrame, which yields a substitute
 * for a missing picture, so callers get a usable node without checking. The parent's addChild
 * takes over each new node, and the returned pointer is for further set-up.
 */
#include "widgets/sprites.h"

#include <algorithm>

#include "engine/gfx/frame_cache.h"
#include "engine/io/missing.h"
#include "state/level_state.h"

using namespace engine;

MSSprite::MSSprite(std::string_view picture) : Sprite(getSpriteFrame(picture)) {}

void MSSprite::setAll(int index, int identity, bool busy, bool burned, bool ready, int actionStep, int recipe) {
    index_ = index;
    setIdentity(identity);
    resetAll(busy, burned, ready, actionStep, recipe);
}

void MSSprite::resetAll(bool busy, bool burned, bool ready, int actionStep, int recipe) {
    busy_ = busy;
    burned_ = burned;
    ready_ = ready;
    actionStep_ = actionStep;
    recipe_ = recipe;
}

void SC9Sprite::setScale9PrefSize(Size size, float top, float right, float bottom, float left) {
    // Since 0 means "keep", this call cannot bring an inset back to 0.
    const auto pick = [](float wanted, float present) { return wanted > 0 ? wanted : present; };
    const Insets old = insets();
    setSize(size);
    setInsets({pick(top, old.top), pick(right, old.right), pick(bottom, old.bottom), pick(left, old.left)});
}

MSSprite* createTPSprite(Node* parent, std::string_view picture, Vec2 position, int z) {
    auto* sprite = parent->addChild(make<MSSprite>(picture), z);
    sprite->setPosition(position);
    return sprite;
}

SC9Sprite* createSC9Sprite(Node* parent, std::string_view picture, Vec2 position, int z) {
    const SpriteFrame frame = frameNamed(picture);
    return createSC9Sprite(parent, picture, position, frame.size, z);
}

SC9Sprite* createSC9Sprite(Node* parent, std::string_view picture, Vec2 position, Size size, int z) {
    auto* sprite = parent->addChild(make<SC9Sprite>(picture, size), z);
    sprite->setPosition(position);
    return sprite;
}

SpriteFrame getSpriteFrame(std::string_view picture) {
    if (!picture.empty()) {
        // An empty name skips the report and goes straight to the dot, so a sprite may start
        // without a picture on purpose. If the dot is missing too, a default frame is returned.
        if (auto frame = findFrame(picture)) return *frame;
        reportMissing("picture", picture);
    }
    return findFrame("EmptyDot.png").value_or(SpriteFrame{});
}

std::string getGoalImageName(int kind, bool big) {
    constexpr const char* kNames[] = {"Customer", "Coin", "DontUseDustbin", "DontLooseCustomer",
                                      "NoBurn",   "Like", "Dish",           "Timer"};
    // A kind outside the table falls back to the customer icon. Kind 5 with big set gives
    // "BGoal_Like.png". The table's order has to follow the goal kinds' numbers.
    const char* name = kNames[kind >= 0 && kind < std::ssize(kNames) ? kind : kGoalCustomers];
    return std::string(big ? "BGoal_" : "Goal_") + name + ".png";
}

void AdjustScale1(Node* picture, float size) {
    const float longerSide = std::max(picture->width(), picture->height());
    // A 200 by 100 picture with size 50 gets scale 0.25. One without any size keeps its scale,
    // which avoids dividing by zero.
    if (longerSide > 0) picture->setScale(size / longerSide);
}

void raiseSky(Sprite& backdrop, float top, float column, float drawnTop) {
    constexpr float kRows = 2;   // Points of the backdrop that are stretched,
    constexpr float kInset = 2;  // this far below its top edge.
    const SpriteFrame& whole = backdrop.frame();
    const Rect inked = whole.trimmed;
    // The backdrop's lower left corner in its parent's space, worked out from its anchor. Scale
    // and rotation do not enter into it, so the backdrop has to be unscaled and upright.
    const Vec2 corner = backdrop.position() -
                        Vec2{backdrop.size().width * backdrop.anchor().x, backdrop.size().height * backdrop.anchor().y};
    if (!whole.texture || corner.y + inked.top() >= top) return;
    // Kept inside the drawn part, so that a column beyond either side still samples real pixels.
    // The drawn part must be at least kRows wide for the clamp's bounds to be in order.
    const float left = std::clamp(column - corner.x, inked.left(), inked.right() - kRows);
    // With the corner at 0, drawn rows up to 640 and drawnTop 700, this is 638 and the strip
    // covers 636 to 638. For a top of 852 the strip is then stretched (852 - 636) / 2 = 108 times
    // in height.
    const float below = std::min(inked.top() - kInset, drawnTop - corner.y);
    const Rect strip{{left, below - kRows}, {kRows, kRows}};
    SpriteFrame rows = whole;
    rows.uvBottomLeft = whole.uvAt(strip.origin);
    rows.uvTopRight = whole.uvAt({strip.right(), strip.top()});
    rows.size = strip.size;
    rows.trimmed = {{}, strip.size};
    auto* sky = backdrop.parent()->addChild(make<Sprite>(rows), backdrop.z());
    sky->setAnchor({0, 0});
    sky->setPosition(corner + Vec2{inked.left(), strip.bottom()});
    sky->setScale(inked.size.width / kRows, (top - (corner.y + strip.bottom())) / kRows);
}
