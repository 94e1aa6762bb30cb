/*
 * Places props around the kitchen and sets scenery moving. The placing functions work out
 * position, scale and visibility once, from `WidthAdjust` and where the prop stands at the call,
 * so a prop has to be in its place first. The motions are actions run on the node itself, so
 * stopping the node's actions ends their loops. Most of the random ones go through `every`, which
 * asks a function for a fresh action after each wait.
 */
#include "restaurants/kit/decor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/gfx/animation.h"
#include "engine/scene/actions.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

using namespace engine;

namespace decor {

MSSprite& overlay(Node& parent, std::string_view picture, Vec2 at, int z) {
    MSSprite* sprite = createTPSprite(&parent, picture, at, z);
    sprite->setIgnoresAnchor(true);
    return *sprite;
}

MSSprite& mirrored(MSSprite& sprite) {
    sprite.setFlippedX(true);
    return sprite;
}

// `width` divides, so it must be above zero. A prop 200 wide gets at most (178.67 - 6) / 200,
// about 0.86. With `WidthAdjust` at 120 it gets 114 / 200 = 0.57, above 0.55 of 0.86, so it shows
// with its middle at -60 on the left. At 90 it would get 0.42, and is not shown.
InTheWing inTheWing(float width, bool onLeft) {
    constexpr float kGap = 3;
    const float widest = std::min(1.0f, (kBesideWidth - 2 * kGap) / width);
    // A wing narrower than its two gaps would give a negative scale; the clamp makes that 0, which
    // also fails the test for `shown`.
    const float scale = std::clamp((std::min(WidthAdjust, kBesideWidth) - 2 * kGap) / width, 0.0f, widest);
    const float half = width * scale / 2;
    return {.shown = scale >= widest * kBesideShrink,
            .scale = scale,
            .middle = onLeft ? -kGap - half : kDesignSize.width + kGap + half};
}

Node& besideTheScreen(Node& parent, Size size, int z, bool onLeft, float bottom) {
    const InTheWing place = inTheWing(size.width, onLeft);
    auto* prop = parent.addChild(make<Node>(), z);
    prop->setSize(size);
    prop->setName(kBesideName);
    prop->setVisible(place.shown);
    prop->setScale(place.scale);
    // This node is placed by its bottom left corner, hence half the scaled width off the middle;
    // the sprite below is placed by its centre.
    prop->setPosition({place.middle - size.width * place.scale / 2, bottom});
    return *prop;
}

// The box is compared with the screen's edges, so the sprite's parent must use the design's
// points. With `WidthAdjust` at 100, a picture that reaches to -90 keeps the prop, and one that
// reaches to -110 hides it. With nothing drawn, the starting values of `left` and `right` pass the
// test and the prop is shown.
MSSprite& onlyWhereWhole(MSSprite& sprite) {
    // What it draws, with every picture that belongs to it, in its parent's points.
    float left = kDesignSize.width;
    float right = 0;
    sprite.walk([&](Node& piece) {
        const auto* picture = dynamic_cast<const Sprite*>(&piece);
        if (!picture || !picture->isVisible() || !picture->frame().texture) return;
        Affine toParent = picture->toParent();
        // Climbs from the piece to the prop, joining each holder's transform, the prop's own
        // included, so that the box ends up in the points of the prop's parent.
        for (const Node* holder = picture->parent(); picture != &sprite && holder; holder = holder->parent()) {
            toParent = holder->toParent() * toParent;
            if (holder == &sprite) break;
        }
        const Rect box = toParent.apply(picture->frame().trimmed);
        left = std::min(left, box.left());
        right = std::max(right, box.right());
    });
    sprite.setName(kBesideName);
    sprite.setVisible(left >= -WidthAdjust && right <= kDesignSize.width + WidthAdjust);
    return sprite;
}

Rig& onlyWhereWhole(Rig& rig) {
    const Rect box = rig.toParent().apply(rig.drawnBox());
    rig.setName(kBesideName);
    rig.setVisible(box.left() >= -WidthAdjust && box.right() <= kDesignSize.width + WidthAdjust);
    return rig;
}

Node& belongsTo(Node& piece, Node& prop) {
    // Must be read before the move, since the new parent changes what the piece's position means.
    const Vec2 onScreen = piece.worldPosition();
    piece.moveToParent(prop);
    // A prop shrunk to nothing is not shown, and nor is what it holds.
    if (prop.scaleX() == 0 || prop.scaleY() == 0) return piece;
    piece.setPosition(prop.toLocal(onScreen));
    // Undoes the prop's scale: a piece at 1 put in a prop at 0.5 gets 2, and so keeps its size on
    // the screen.
    piece.setScale(piece.scaleX() / prop.scaleX(), piece.scaleY() / prop.scaleY());
    return piece;
}

MSSprite& besideTheScreen(MSSprite& sprite, bool onLeft, float bottom) {
    const Size size = sprite.size();
    const InTheWing place = inTheWing(size.width, onLeft);
    sprite.setName(kBesideName);
    sprite.setVisible(place.shown);
    sprite.setScale(place.scale);
    sprite.setPosition({place.middle, bottom + size.height * place.scale / 2});
    return sprite;
}

MSSprite& acrossTheScreen(MSSprite& garland) {
    // Its ends stay a little beyond the edges as it sways.
    constexpr float kOverhang = 5;
    // Measures the picture without its empty margins, since it is the drawn ends that must pass
    // the edges.
    const Rect inked = garland.frame().trimmed;
    const float wanted = kDesignSize.width + 2 * (kBesideWidth + kOverhang);
    const float scale = wanted / (inked.size.width * garland.scaleX());
    if (scale <= 1) return garland;
    // Taken before the scaling, so that the shift below can bring the top back to the same height.
    // The x is left alone.
    const float top = garland.toParent().apply(inked).top();
    garland.setScale(garland.scaleX() * scale, garland.scaleY() * scale);
    garland.setY(garland.y() + top - garland.toParent().apply(inked).top());
    return garland;
}

MSSprite& hinged(MSSprite& sprite, Vec2 pivot) {
    sprite.setIgnoresAnchor(true);
    sprite.setAnchor(pivot);
    return sprite;
}

ParticleSystem& addParticles(Node& parent, std::string_view file, Vec2 at, int z) {
    auto* particles = parent.addChild(make<ParticleSystem>(file), z);
    particles->setPosition(at);
    return *particles;
}

Clip& window(Node& parent, std::string_view shape, Vec2 at, int z) {
    auto* clip = parent.addChild(make<Clip>(0.1f), z);
    clip->setPosition(at);
    clip->makeStencil<MSSprite>(shape);
    return *clip;
}

Rig& addRig(Node& parent, std::string_view file, Vec2 at, int z, std::string_view animation) {
    auto* rig = parent.addChild(make<Rig>(file), z);
    rig->setPosition(at);
    rig->setAnimation(0, animation, true);
    return *rig;
}

void addSnow(Kitchen& kitchen) {
    addParticles(kitchen, "Snow1.plist", {kScreenCenter.x, 700 + HeightAdjust});
    addParticles(kitchen, "Snow2.plist", {kScreenCenter.x, 420});
}

// One pass, with both `first` and `last` in it: 1 to 10 at 0.03 is ten frames in 0.3 seconds. The
// looping is left to the caller.
Action frames(std::string_view pattern, int first, int last, float frameSeconds) {
    Animation animation{.frameSeconds = frameSeconds};
    for (int number = first; number <= last; ++number) {
        animation.frames.push_back(getSpriteFrame(format(pattern, number)));
    }
    return animate(std::move(animation));
}

void loopFrames(Sprite& sprite, std::string_view pattern, int first, int last, float frameSeconds) {
    sprite.run(forever(frames(pattern, first, last, frameSeconds)));
}

void loopFramesAnew(Sprite& sprite, std::string_view pattern, int first, int last, float frameSeconds) {
    // Stops everything the sprite runs, its moves and fades too, not just the old loop;
    // `loopFrames` alone would add a second loop beside it.
    sprite.stopAllActions();
    sprite.setPicture(format(pattern, first));
    loopFrames(sprite, pattern, first, last, frameSeconds);
}

Part& simmer(PartHolder& holder, std::string_view pattern, int last, float frameSeconds, int z) {
    Part& part =
        holder.addPart(format(pattern, 1), {.tag = kTagRunningLayer, .z = z, .name = kSimmerPart, .idles = true});
    loopFrames(part, pattern, 1, last, frameSeconds);
    return part;
}

Parts floating(PartHolder& holder, std::string_view pattern, int first, int last, float seconds, float holding,
               Bobbing bobbing) {
    constexpr float kBobMoving = 0.5f;
    constexpr Vec2 kBobReach{2, 2};
    constexpr float kBobDegrees = 2;
    Parts pieces =
        holder.addParts(pattern, first, last, {.tag = kTagRunningLayer, .name = kFloatingPart, .idles = true});
    for (Part* piece : pieces) bob(*piece, seconds, kBobMoving, kBobReach, kBobDegrees, holding, bobbing);
    return pieces;
}

// From rest the first turn covers half the arc: with 5 degrees it goes 0 to 5, then 5 to -5, each
// in `seconds`.
void sway(Node& node, float degrees, float seconds) {
    node.run(forever(rotateTo(seconds, degrees), rotateTo(seconds, -degrees)));
}

// The wait is part of the loop, so pieces with different waits slip against each other: with turns
// of 1 second, waits of 0.5 and 1 repeat every 3.5 and 4 seconds.
void swayInTurn(Node& node, float wait, float degrees, float seconds) {
    node.run(forever(delay(wait), rotateTo(seconds, -degrees), rotateTo(seconds, degrees), rotateTo(seconds, 0)));
}

void flicker(Node& node, int opacity, float seconds, float pause) {
    node.run(forever(fadeTo(seconds, opacity), fadeIn(seconds), delay(pause)));
}

void flickerAtRandomPace(Node& node, const Flicker& flicker) {
    const auto seconds = [&] { return lookFloat(flicker.seconds.first, flicker.seconds.second); };
    Action toDim = fadeTo(seconds(), lookInt(flicker.dim.first, flicker.dim.second));
    Action toBright = fadeTo(seconds(), lookInt(flicker.bright.first, flicker.bright.second));
    node.run(flicker.brightFirst ? forever(std::move(toBright), std::move(toDim))
                                 : forever(std::move(toDim), std::move(toBright)));
}

namespace {

// From 0 to `reach`, either way as its sign has it.
float toward(float reach, bool whole) {
    if (!whole) return reach * lookFloat();
    // Rounded to the nearest whole, so a reach of 2.6 allows 3.
    const int most = static_cast<int>(std::lround(std::abs(reach)));
    return static_cast<float>(reach < 0 ? -lookInt(0, most) : lookInt(0, most));
}

}  // namespace

void drift(Node& node, Vec2 reach, bool whole) {
    // Each move is measured from the place held at the call, not from the last stop, so the node
    // cannot wander off. The sign of `reach` picks the side: {10, -5} goes only right and down.
    every(node, 1, [home = node.position(), reach, whole] {
        return moveTo(1, home + Vec2{toward(reach.x, whole), toward(reach.y, whole)});
    });
}

// `moving` should not exceed `seconds` plus `holding`, or a new move starts while the last still
// runs.
void bob(Node& node, float seconds, float moving, Vec2 reach, float degrees, float holding, Bobbing bobbing) {
    const bool whole = bobbing.whole;
    const auto either = [whole](float most) {
        if (!whole) return lookFloat(-most, most);
        const int points = static_cast<int>(std::lround(std::abs(most)));
        return static_cast<float>(lookInt(-points, points));
    };
    std::vector<std::pair<Part*, Vec2>> along;
    // The parts are kept as pointers and moved for as long as the node's loop runs, so they must
    // live as long as it does.
    for (Part* part : bobbing.along) along.emplace_back(part, part->position());
    auto make = [home = node.position(), moving, reach, degrees, either, along] {
        // Drawn once and shared by the node and the parts along with it, so that layers drawn over
        // each other stay aligned.
        const float x = either(reach.x);
        const float y = either(reach.y);
        const float turn = either(degrees);
        for (const auto& [part, from] : along) {
            part->run(together(moveTo(moving, from + Vec2{x, y}), rotateTo(moving, turn)));
        }
        return together(moveTo(moving, home + Vec2{x, y}), rotateTo(moving, turn));
    };
    every(node, seconds, std::move(make), holding);
}

// Both loops last twice `seconds`, which keeps them in step. With `waitsFirst` and 1 second, the
// first shows from 1 to 2 and the second from 2 to 3.
void alternate(Node& first, Node& second, float seconds, bool waitsFirst) {
    if (waitsFirst) {
        first.setVisible(false);
        second.setVisible(false);
        first.run(forever(delay(seconds), show(), delay(seconds), hide()));
        second.run(forever(delay(seconds), hide(), delay(seconds), show()));
        return;
    }
    first.run(forever(show(), delay(seconds), hide(), delay(seconds)));
    second.run(forever(hide(), delay(seconds), show(), delay(seconds)));
}

// The made action runs beside the loop, so its length does not delay the next wait. One of
// `seconds` and `holding` must be above zero, or the loop has no wait in it.
void every(Node& node, float seconds, std::function<Action()> make, float holding) {
    if (holding <= 0) {
        node.run(forever(delay(seconds), callWith([make](Node& self) { self.run(make()); })));
        return;
    }
    node.run(forever(delay(seconds), callWith([make](Node& self) { self.run(make()); }), delay(holding)));
}

Action everyFromNow(float seconds, std::function<Action()> make) {
    // The made action is run on its own, so stopping this loop by its tag lets a move already
    // begun finish.
    return forever(callWith([make = std::move(make)](Node& self) { self.run(make()); }), delay(seconds));
}

// Each turn lasts as long as the wait, so the next starts just as the last ends and the motion has
// no pauses.
void tremble(Node& node, float seconds, float degrees, bool whole) {
    every(node, seconds, [=] {
        const int most = static_cast<int>(std::lround(degrees));
        return rotateTo(seconds, whole ? static_cast<float>(lookInt(-most, most)) : lookFloat(-degrees, degrees));
    });
}

void throb(Node& node, float seconds, float smallest, float largest) {
    every(node, seconds, [=] { return scaleTo(seconds, lookFloat(smallest, largest)); });
}

void beat(Node& node, std::pair<float, float> sizes, std::pair<float, float> seconds, bool drawnAnew) {
    const auto half = [seconds] { return lookFloat(seconds.first, seconds.second); };
    if (!drawnAnew) {
        node.run(forever(scaleTo(half(), sizes.first), scaleTo(half(), sizes.second)));
        return;
    }
    // `forever` would repeat the times drawn here, so the sequence ends by calling `beat` again,
    // which draws new ones.
    node.run(sequence(scaleTo(half(), sizes.first), scaleTo(half(), sizes.second),
                      callWith([=](Node& self) { beat(self, sizes, seconds, drawnAnew); })));
}

// With `seconds` 1 and `holding` 0.5, fades start at 1, 2.5 and 4, and each new opacity stands for
// half a second.
void glimmer(Node& node, float seconds, int faintest, float holding) {
    every(
        node, seconds, [=] { return fadeTo(seconds, lookInt(faintest, 255)); }, holding);
}

}  // namespace decor
