/*
 * Runs actions and timers on the nodes of a stage and checks what they have done after a known
 * number of frames. The fixture lends root, wait and frames, and its two aliases only give the
 * tests the suite names Actions and Timers. The expected counts rest on a frame of one sixtieth of
 * a second, so wait(0.5f) stands for 30 frames. Callbacks write to locals of the test, which
 * therefore have to outlive the frames that run them.
 */
#include <memory>

#include "engine/scene/actions.h"
#include "engine/stage.h"

namespace engine {
namespace {

using Actions = Stage;
using Timers = Stage;

TEST_F(Actions, CountIsExactWhilePausedAndInsideCallbacks) {
    Node* node = root->add();
    std::vector<int> counts;
    node->run(delay(5));
    // An action still counts while its own callback runs, hence 2 at first. Stopping everything
    // from inside gives 0 at once, and the delay started next is counted before it has had a
    // frame.
    node->run(after(0.5f, [&] {
        counts.push_back(node->actionCount());
        node->stopAllActions();
        counts.push_back(node->actionCount());
        node->run(delay(1));
        counts.push_back(node->actionCount());
    }));
    node->pause();
    wait(10);
    EXPECT_EQ(node->actionCount(), 2);
    node->resume();
    wait(0.5f);
    EXPECT_EQ(counts, (std::vector{2, 0, 1}));
    // The delay started in the callback takes its first step in the following frame, so its second
    // is 60 frames counted from here.
    frames(59);
    EXPECT_TRUE(node->isActing());
    frames(1);
    EXPECT_FALSE(node->isActing());
}

TEST_F(Actions, TaggedOnesOutliveStoppingTheRest) {
    Node* node = root->add();
    int kept = 0, stopped = 0, later = 0, own = 0;
    node->run(forever(call([&] { ++kept; })));
    node->run(forever(call([&] { ++own; })), 3);
    // This reaches only untagged actions that are running now. One started afterwards gets no tag,
    // so the next stopActionsBut(7) ends it.
    node->tagActions(7);
    node->run(forever(call([&] { ++stopped; })));
    frames(2);
    node->stopActionsBut(7);
    node->run(forever(call([&] { ++later; })));
    frames(2);
    node->stopActionsBut(7);
    frames(2);
    // The action that had a tag of its own kept it, and was stopped with the others.
    EXPECT_EQ((std::vector{kept, own, stopped, later}), (std::vector{6, 2, 2, 2}));
    EXPECT_EQ(node->actionCount(), 1);
    EXPECT_TRUE(node->isActing(7));
}

TEST_F(Actions, CallbackMayRemoveItsOwnParent) {
    Node* parent = root->add();
    Node* node = parent->add();
    const Handle<> handle = node;
    int later = 0;
    // Removing the parent destroys this node while its own sequence is being stepped. Neither the
    // next step nor the node's second action may run after that.
    node->run(sequence(call([&] { parent->removeFromParent(); }), call([&] { ++later; })));
    node->run(call([&] { ++later; }));
    frames(2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(root->childCount(), 0);
}

TEST_F(Actions, OnlyInstantStepsFollowRemoveSelf) {
    std::string calls;
    // The call shares the frame of the removal and still runs; the timed step would need further
    // frames, which a removed node does not get.
    root->add()->run(sequence(removeSelf(), call([&] { calls += 'a'; }), after(0.1f, [&] { calls += 'b'; })));
    wait(1);
    EXPECT_EQ(calls, "a");
}

TEST_F(Actions, ZeroLengthsAndExtremeRepeats) {
    int endless = 0, never = 0, huge = 0, thrice = 0;
    Node* node = root->add();
    // A negative length acts like zero: nothing moves in run itself, and the first frame puts the
    // node on its target and ends the action.
    node->run(moveTo(-1, {5, 5}));
    EXPECT_EQ(node->position(), Vec2());
    root->run(forever(call([&] { ++endless; })));
    root->run(repeat(call([&] { ++never; }), 0));
    // The largest 32-bit count must not wrap to a small or negative one. At six frames a turn, 60
    // frames give 10 turns and leave the action running.
    root->run(repeat(after(0.1f, [&] { ++huge; }), 4294967295U));
    root->run(repeat(after(0.1f, [&] { ++thrice; }), 3));
    frames(1);
    EXPECT_EQ(node->position(), Vec2(5, 5));
    EXPECT_FALSE(node->isActing());
    frames(59);
    EXPECT_EQ((std::vector{endless, never, huge, thrice}), (std::vector{60, 0, 10, 3}));
    EXPECT_EQ(root->actionCount(), 2);
}

TEST_F(Actions, EveryCurveEndsExactlyOnTarget) {
    const Vec2 target{123.4f, -56.7f};
    // CircleOut has to stay the last enumerator, or the curves after it go untested.
    for (int curve = 0; curve <= static_cast<int>(Ease::CircleOut); ++curve) {
        SCOPED_TRACE(curve);
        Node* node = root->add();
        // Floats near 100000 lie about 0.008 apart, so adding the whole distance to the start
        // could miss 123.4. An exact match needs the target itself to be set at the end.
        node->setPosition(100000, 100000);
        node->setRotation(350);
        int calls = 0;
        node->run(together(sequence(jumpTo(0.11f, {1, 2}, 50), call([&] { ++calls; }), moveTo(0.2f, target)),
                           rotateTo(0.2f, 10.1f), scaleTo(0.31f, 0.7f), fadeTo(0.1f, 254))
                      .eased(static_cast<Ease>(curve)));
        wait(0.4f);
        EXPECT_EQ(node->position(), target);
        EXPECT_EQ(node->rotation(), 10.1f);
        EXPECT_EQ(node->scale(), 0.7f);
        EXPECT_EQ(node->opacity(), 254);
        EXPECT_EQ(calls, 1);
    }
}

// A motion that counts the copies made of it.
class Counted final : public TimedMotion<Counted> {
public:
    explicit Counted(int& copies) : TimedMotion(0.1), copies_(&copies) {}
    // Copies share the pointer, so a copy of a copy raises the same counter. Declaring this
    // constructor also suppresses the implicit move, so moving the object itself would count too.
    Counted(const Counted& other) : TimedMotion(other), copies_(other.copies_) { ++*copies_; }
    Counted& operator=(const Counted&) = delete;

private:
    int* copies_;
};

TEST_F(Actions, StepsMadeInTheCallAreMovedAndOnlyNamedOnesCopied) {
    int copies = 0;
    const auto counted = [&] { return Action(std::make_unique<Counted>(copies)); };
    Action combined = sequence(counted(), together(counted(), counted()).eased(Ease::In), counted());
    combined = forever(counted(), sequence(counted(), counted()));
    EXPECT_EQ(copies, 0);
    const Action named = counted();
    // A named action is left usable, so each of its three mentions costs one copy.
    combined = sequence(named, named.eased(Ease::Out), together(named));
    EXPECT_EQ(copies, 3);
    Node* node = root->add();
    // Running a named action copies its whole tree, with three Counted inside: 3 + 3 = 6.
    node->run(combined);
    EXPECT_EQ(copies, 6);
    wait(1);
    EXPECT_FALSE(node->isActing());
}

TEST_F(Actions, MovesAddUp) {
    Node* node = root->add();
    node->run(moveBy(1, {100, 0}));
    // Both motions change the position in the same frames, so each has to add its own share
    // instead of setting a position worked out from its start.
    node->run(jumpBy(0.5f, {0, 40}, 30, 2));
    wait(1);
    EXPECT_NEAR(node->x(), 100, 0.01);
    EXPECT_NEAR(node->y(), 40, 0.01);
}

TEST_F(Timers, SchedulingAgainReplacesAndClocksDoNotDrift) {
    int first = 0, second = 0, seconds = 0;
    root->schedule("tick", 0.1f, [&] { ++first; });
    root->schedule("clock", 1, [&] { ++seconds; });
    wait(0.25f);
    // The old callback had fired at 0.1 and 0.2 s and is dropped here. The new one stays silent
    // for 1.9 s and then comes three times: once, and two repeats.
    root->schedule(
        "tick", 0.5f, [&] { ++second; }, 2, 2);
    wait(1.9f);
    EXPECT_EQ(second, 0);
    // The waits add up to 600.15 s, so an error of a fraction of a millisecond in each period
    // could already cost the clock a tick.
    wait(598);
    EXPECT_EQ((std::vector{first, second, seconds}), (std::vector{2, 3, 600}));
    EXPECT_FALSE(root->isScheduled("tick"));
}

TEST_F(Timers, OneShotMayScheduleItselfAgain) {
    int calls = 0;
    std::function<void()> again = [&] {
        // Even with no delay, a timer set from its own callback waits for the next frame;
        // otherwise all three calls would fall in the first one.
        if (++calls < 3) root->scheduleOnce("again", 0, again);
    };
    root->scheduleOnce("again", 0, again);
    frames(2);
    EXPECT_EQ(calls, 2);
    frames(5);
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace engine
