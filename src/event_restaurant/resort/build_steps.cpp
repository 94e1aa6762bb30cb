/*
 * Makes the arrival animations of decor pieces, as closures that are run on a node later. Nearly
 * all go through `from`, which reads the resting pose when the step runs, shifts the piece to a
 * starting pose and runs a motion back. The moves of a step must therefore add up to the opposite
 * of its offset. `fadeIn` and `hedge` go without `from`, because they change opacity or fill and
 * leave the pose alone. The piece has to be at rest when a step runs, or a displaced pose is taken
 * for the resting one.
 */
#include "event_restaurant/resort/build_steps.h"

#include "engine/core/random.h"
#include "engine/fx/particles.h"
#include "engine/gfx/progress.h"
#include "engine/scene/actions.h"

using namespace engine;

namespace build {

namespace {

// How a piece starts, against its resting pose.
struct Start {
    Vec2 scale{1, 1};
    Vec2 offset;
    float rotation = 0;
    bool hidden = false;
};

constexpr Vec2 kNothing{0, 0};

// `motion` is given the piece's resting scale.
BuildStep from(const Start& start, std::function<Action(float scale)> motion) {
    return [start, motion](Node& piece) {
        // One number is read for both axes, so a piece has to rest at a uniform scale. The start
        // scale is a factor on it: a piece resting at 0.8 with a start of {1, 0} begins at 0.8 by
        // 0.
        const float scale = piece.scale();
        piece.setScale(scale * start.scale.x, scale * start.scale.y);
        piece.setPosition(piece.position() + start.offset);
        piece.setRotation(piece.rotation() + start.rotation);
        piece.setVisible(!start.hidden);
        piece.run(motion(scale));
    };
}

// For motions that do not need the resting scale. A `scaleTo(..., 1)` in them ends at exactly 1,
// so they suit pieces that rest at scale 1; others need the overload above.
BuildStep from(const Start& start, const Action& motion) {
    return from(start, [motion](float) { return motion; });
}

Action up(float seconds, float height) {
    return moveBy(seconds, {0, height});
}

Action down(float seconds, float height, Ease ease = Ease::Linear) {
    return moveBy(seconds, {0, -height}).eased(ease);
}

ParticleSystem& emitBeside(Node& piece, const char* file, Vec2 at) {
    // The emitter is a sibling of the piece, not a child, so the scaling and moving of the piece
    // do not distort it. The piece must already have a parent, and `at` is in that parent's
    // coordinates.
    auto* emitter = piece.parent()->addChild(make<ParticleSystem>(file), 10);
    emitter->setPosition(at);
    emitter->setAutoRemove(true);
    return *emitter;
}

ParticleSystem& puffDust(Node& piece, Vec2 offset) {
    return emitBeside(piece, "Prtcl_BuildEventDust.plist", piece.position() + offset);
}

}  // namespace

BuildStep popIn(float wait, float seconds) {
    return from({kNothing},
                [=](float scale) { return sequence(delay(wait), scaleTo(seconds, scale).eased(Ease::BackOut)); });
}

BuildStep grow(float wait, float seconds) {
    return from({kNothing}, [=](float scale) { return sequence(delay(wait), scaleTo(seconds, scale)); });
}

BuildStep fadeIn(float wait, float seconds) {
    return [=](Node& piece) {
        piece.setOpacity(0);
        // The qualifier is needed, as inside this namespace the plain name finds the step and not
        // the engine's action.
        piece.run(sequence(delay(wait), engine::fadeIn(seconds)));
    };
}

BuildStep unfold(float wait) {
    return from({.scale = {1, 0}}, sequence(delay(wait), scaleTo(0.25f, 1).eased(Ease::BackOut)));
}

BuildStep unroll() {
    return from({.scale = {0, 1}}, scaleTo(0.45f, 1).eased(Ease::BackOut));
}

BuildStep jelly(float wait) {
    // At 0.8 by 0.25 the piece would already be seen, unlike one at scale zero, so it stays hidden
    // until the wait is over.
    return from({.scale = {0.8, 0.25}, .hidden = true},
                sequence(delay(wait), show(), together(scaleTo(0.2f, 0.85f, 1.25f), up(0.2f, 18)),
                         together(scaleTo(0.2f, 1.15f, 0.85f), down(0.2f, 18)), scaleTo(0.1f, 1)));
}

// After the wait it takes 0.95 seconds: 0.2 to upright, 0.2 to `over`, 0.4 to `back` and 0.15 to
// rest.
BuildStep swing(float wait, float start, float over, float back) {
    return from({.scale = kNothing, .rotation = start}, [=](float scale) {
        return sequence(delay(wait), together(scaleTo(0.2f, scale), rotateTo(0.2f, 0)), rotateTo(0.2f, over),
                        rotateTo(0.4f, back), rotateTo(0.15f, 0));
    });
}

BuildStep rotateIn(float wait) {
    return from({.rotation = -130, .hidden = true}, sequence(delay(wait), show(), rotateTo(0.35f, 0)));
}

BuildStep drop(float wait, float height, float seconds, Ease ease) {
    // The piece first grows for 0.2 seconds up in the air, so it lands at `wait` + 0.2 +
    // `seconds`.
    return from({kNothing, {0, height}},
                [=](float scale) { return sequence(delay(wait), scaleTo(0.2f, scale), down(seconds, height, ease)); });
}

BuildStep fall(float wait, float height, float seconds) {
    return from({.offset = {0, height}, .hidden = true},
                sequence(delay(wait), show(), down(seconds, height, Ease::BounceOut)));
}

BuildStep hop(float wait, float height) {
    // Nothing is displaced at the start, so the piece stands in view during the wait. The
    // zero-second move then lifts it at once and it bounces down.
    return from({}, sequence(delay(wait), up(0, height), down(0.4f, height, Ease::BounceOut)));
}

BuildStep slide(float wait, float distance) {
    // A positive distance starts the piece on the right and moves it left.
    return from({.offset = {distance, 0}, .hidden = true},
                sequence(delay(wait), show(), moveBy(0.25f, {-distance, 0})));
}

BuildStep flipUp(float wait, float width, float height, float seconds) {
    return from({.scale = {width, 1}, .offset = {0, height}, .hidden = true},
                sequence(delay(wait), show(), scaleTo(0.25f, 1), down(seconds, height, Ease::BackOut)));
}

BuildStep rise() {
    return from({.scale = {1, 0}},
                sequence(together(scaleTo(0.25f, 1), up(0.25f, 90)), down(0.25f, 90, Ease::BackOut)));
}

BuildStep setDown(float wait) {
    return from({.scale = kNothing, .offset = {0, 35}, .hidden = true},
                sequence(delay(wait), show(), scaleTo(0.15f, 1), down(0.25f, 35, Ease::BackOut)));
}

// A leaf fans out from the bud and overshoots the way it was turning.
BuildStep palmLeaf(int palm, int leaf) {
    constexpr float kFolded[] = {0, 20, -40, -80, 40, 80, -140, 140};
    // Leaves count from 1. Leaf 3 starts at -40 degrees, turns up to 0 and goes on by 15 to 25
    // before it settles. The amount is drawn inside the motion, so each run differs.
    const float folded = kFolded[leaf - 1];
    return from({.scale = kNothing, .rotation = folded}, [=](float) {
        const auto overshoot = static_cast<float>(lookInt(15, 25) * (folded < 0 ? 1 : -1));
        return sequence(delay(0.2f + 0.01f * palm + 0.02f * (leaf - 1)), scaleTo(0.08f, 0.15f), delay(0.02f * leaf),
                        together(scaleTo(0.3f, 1), rotateTo(0.4f, 0)), rotateBy(0.2f, overshoot), rotateTo(0.2f, 0));
    });
}

BuildStep pot(int group) {
    return from({kNothing, {0, 45}}, [group](float scale) {
        return sequence(delay(0.03f + 0.09f * group), scaleTo(0.1f, scale), down(0.2f, 45));
    });
}

BuildStep plant(int group) {
    return from({.scale = {0.9, 0}}, [group](float scale) {
        // The plant of group 0 starts at 0.26 seconds, just before its pot lands at 0.33, and each
        // further group follows 0.09 later.
        return sequence(delay(0.26f + 0.09f * group), scaleTo(0.15f, 0.5f * scale, 1.5f * scale), scaleTo(0.1f, scale));
    });
}

BuildStep hedge(const char* leaves, float seconds) {
    return [=](Node& piece) {
        // The cast is unchecked, so this step may only be given to a piece that was created as a
        // bar.
        static_cast<Progress&>(piece).setPercentage(0);
        piece.run(progressFromTo(1.2f, 0, 100));
        for (const char* file : {leaves, "Prtcl_BuildEventTree2.plist"}) {
            ParticleSystem& emitter = emitBeside(piece, file, {1049, -9});
            emitter.setDuration(seconds);
            emitter.run(moveTo(seconds, {2039, 146}));
        }
    };
}

BuildStep tile(int number) {
    constexpr Vec2 kThrow{-50, 125};
    return from({kNothing, kThrow},
                sequence(delay(0.05f * number), together(scaleTo(0.02f, 1), moveBy(0.22f, -kThrow))));
}

BuildStep deck() {
    const Action dust = callWith([](Node& piece) {
        // This runs while the deck is still 150 up, so the dust starts 69 above the resting
        // position, and half a width to the right of it.
        ParticleSystem& puff = puffDust(piece, {piece.width() / 2, -81});
        puff.setPositionVariance(puff.positionVariance() + Vec2{100, 0});
    });
    return from({kNothing, {0, 150}}, sequence(scaleTo(0.2f, 1), dust, down(0.4f, 150, Ease::BounceOut)));
}

BuildStep helicopter() {
    return from({.scale = {0.1, 0.1}, .offset = {0, -30}},
                sequence(together(up(0.3f, 160), scaleTo(0.3f, 0.7f, 1)),
                         together(down(0.22f, 130), scaleTo(0.22f, 1.2f, 0.8f)), delay(0.03f), scaleTo(0.12f, 1)));
}

BuildStep car() {
    constexpr Vec2 kDrive{259, 8};
    // The first jump covers the whole way back from the start offset; the second has no distance
    // and is only a small bounce.
    return from({kNothing, -kDrive},
                sequence(together(jumpBy(0.5f, kDrive, 50), scaleTo(0.5f, 1)), jumpBy(0.1f, {}, 5)));
}

BuildStep tube() {
    // The tube has just been lifted by 40, so the offset of -40 puts the dust at its resting
    // position.
    const Action splash = callWith([](Node& piece) { puffDust(piece, {0, -40}); });
    return from({}, sequence(delay(0.3f), up(0, 40), splash, down(0.4f, 40, Ease::BounceOut)));
}

BuildStep parasolPole() {
    return from({kNothing}, sequence(delay(0.34f), together(scaleTo(0.15f, 1), up(0.22f, 110)), down(0.2f, 110)));
}

BuildStep parasol() {
    // Wait, rise and fall have the same times and heights as in `parasolPole`, so both parts come
    // down together. The canopy makes the rise unseen and shows at the top, at 0.56 seconds.
    return from({.scale = {0.2, 1}, .hidden = true},
                sequence(delay(0.34f), up(0.22f, 110), show(), together(down(0.2f, 110), scaleTo(0.2f, 1.3f, 0.7f)),
                         scaleTo(0.2f, 1)));
}

BuildStep lounger() {
    return from({.scale = {0, 0.8}, .offset = {0, 70}, .rotation = -8},
                sequence(together(rotateTo(0.17f, 0), scaleTo(0.17f, 1.15f)),
                         together(rotateTo(0.17f, 15), scaleTo(0.17f, 1), down(0.17f, 70)), rotateTo(0.1f, 0)));
}

BuildStep skiBoards() {
    return from({.scale = {0.3, 0}},
                sequence(scaleTo(0.25f, 0.75f, 1.3f), scaleTo(0.14f, 1.4f, 0.7f), delay(0.03f), scaleTo(0.14f, 1)));
}

}  // namespace build
