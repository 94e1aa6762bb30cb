/*
 * Checks touch order, transforms, scene changes and pixel mapping on a live stage. Touch listeners
 * append their letter to one shared string, so the order in which nodes hear a tap reads as a
 * word.
 */
#include "engine/scene/actions.h"
#include "engine/stage.h"

namespace engine {
namespace {

class Scene : public Stage {
protected:
    Node* listener(Node& parent, char id, bool swallows = false) {
        Node* node = parent.add();
        node->listen({.ended = [this, id](const Touch&) { heard += id; }, .swallows = swallows});
        return node;
    }
    std::string tapAndListen() {
        tap({1, 1});
        // Empties the string as it returns it, so each tap is judged alone.
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(Scene, TouchesGoInReverseDrawingOrder) {
    Node* a = listener(*root, 'a');
    listener(*a, 'b')->setZ(-1);
    Node* c = listener(*a, 'c');
    Node* d = listener(*root, 'd');
    // Drawn b, a, c, d: b's negative z puts it behind its own parent.
    EXPECT_EQ(tapAndListen(), "dcab");
    a->setZ(1);
    EXPECT_EQ(tapAndListen(), "cabd");
    d->setGlobalZ(1);
    c->setSwallowsTouches(true);
    EXPECT_EQ(tapAndListen(), "dc");
    c->pause();
    d->setTouchEnabled(false);
    EXPECT_EQ(tapAndListen(), "ab");
}

TEST_F(Scene, TouchHandlerMayRemoveItselfAndThoseBelow) {
    listener(*root, 'a');
    Node* popup = root->add();
    listener(*popup, 'b');
    popup->add()->listen({.began =
                              [&](const Touch&) {
                                  // Takes b and this listener away mid-touch, so neither hears the
                                  // end, though began returns true.
                                  popup->removeFromParent();
                                  return true;
                              },
                          .ended = [&](const Touch&) { heard += 'x'; },
                          .swallows = false});
    EXPECT_EQ(tapAndListen(), "a");
}

TEST_F(Scene, IgnoredAnchorStaysThePivotAndOpacityStaysPut) {
    Node* child = root->add();
    root->setPosition(10, 0);
    root->setScale(0.5f);
    root->setOpacity(253);
    EXPECT_EQ(root->toWorld({568, 320}), Vec2(578, 320));
    // Scaled about (568, 320) and then moved by 10: 568 - 568 * 0.5 + 10 = 294, and 320 - 320 *
    // 0.5 = 160.
    EXPECT_EQ(child->worldPosition(), Vec2(294, 160));
    EXPECT_EQ(root->opacity(), 253);
    EXPECT_EQ(child->opacity(), 255);
}

TEST_F(Scene, FadeSwapsInTheDarkAndBlocksInput) {
    const Handle<> old = listener(*root, 'a');
    bool outlived = false;
    director().background().run(after(2, [&] { outlived = true; }));
    director().replaceScene<Layer>(1);
    wait(0.4f);
    EXPECT_TRUE(old);
    EXPECT_EQ(tapAndListen(), "");
    wait(0.15f);
    EXPECT_FALSE(old);
    EXPECT_GT(director().darkness(), 0.8f);
    // Brings the waits to 2.05 seconds, past the background action's 2.
    wait(1.5f);
    EXPECT_FALSE(director().isChangingScene());
    EXPECT_TRUE(outlived);
}

TEST_F(Scene, PixelsMapThroughTheBarsOfAResizedFrame) {
    // The 1136x640 stage doubles to 2272x1280, leaving bars of (1480 - 1280) / 2 = 100 pixels
    // above and below; pixel y runs down, world y up.
    director().setFrameSize({2272, 1480});
    EXPECT_EQ(director().toWorld({0, 100}), Vec2(0, 640));
    EXPECT_EQ(director().toWorld({2272, 1380}), Vec2(1136, 0));
}

}  // namespace
}  // namespace engine
