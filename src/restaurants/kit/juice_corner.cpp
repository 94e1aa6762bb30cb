#include "restaurants/kit/juice_corner.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "restaurants/kit/animations.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/kit/station_group.h"

using namespace engine;

namespace {

// The stream ends this share of the liquid's height below the top edge of its surface, in the liquid.
constexpr float kSurfaceDepth = 0.08f;
// The drink in a glass that filled beside a jug of its own comes in this fast.
constexpr Entrance kDrinkIn{.scale = {0, 0}, .seconds = 0.15f};
constexpr const char* kLiquidPart = "Liquid";
constexpr const char* kGlassJugPart = "GlassJug";

// How a node stands with its pivot at `at`, turned and scaled so, in its parent's space.
Affine placed(const Node& node, Vec2 at, float degrees, float scale) {
    const Vec2 pivot{node.anchor().x * node.width(), node.anchor().y * node.height()};
    Affine result = Affine::placement(at, degrees, {scale, scale});
    const Vec2 corner = result.apply(-pivot);
    result.tx = corner.x;
    result.ty = corner.y;
    return result;
}

// The liquid of a vessel, in the space of the jug's parent, as it stands at home: the middle of its brim and of its
// floor.
struct Mouth {
    Vec2 brim;
    Vec2 floor;

    // Where a stream ends when the liquid stands at that level.
    Vec2 surface(float level) const { return floor + (brim - floor) * std::max(level - kSurfaceDepth, 0.f); }
};

Mouth mouthOf(const Node& vessel, const Affine& vesselToParent, const Fill* liquid, const Node& jug) {
    const Affine toJug = jug.parent()->toWorld().inverse() * vessel.parent()->toWorld() * vesselToParent;
    if (!liquid) {
        const Rect box = toJug.apply(Rect{{}, vessel.size()});
        return {.brim = {box.center().x, box.top()}, .floor = {box.center().x, box.bottom()}};
    }
    const Rect shape = liquid->frame().trimmed;
    const Affine toParent = toJug * liquid->toParent();
    const float middle = shape.left() + shape.size.width / 2;
    return {.brim = toParent.apply(Vec2{middle, shape.top()}), .floor = toParent.apply(Vec2{middle, shape.bottom()})};
}

const Fill* liquidOf(const PartHolder& vessel, int layer) {
    for (const Part* part : vessel.parts(layer)) {
        if (const auto* fill = dynamic_cast<const Fill*>(part)) return fill;
    }
    return nullptr;
}

Mouth mouthOf(const Station& glass, int layer, const Node& jug) {
    return mouthOf(glass, placed(glass, glass.slot().at, 0, glass.slot().scale), liquidOf(glass, layer), jug);
}

// What pours, the jug or a part of it, and where it stands at rest in its parent.
struct Pourer {
    PartHolder& node;
    Vec2 home;
    float scale;

    Part& stream() const { return node.part(kStreamPart); }
};

Pourer pourerOf(Station& jug, const Spout& spout) {
    if (!spout.part) return {jug, jug.slot().at, jug.slot().scale};
    Part& part = jug.part(spout.part);
    return {part, part.style().at, part.style().scale};
}

// Where it stands, leaning, so that its spout is over that mouth.
Vec2 pouringSpot(const Pourer& jug, const Spout& spout, const Mouth& mouth) {
    const Vec2 pivot{jug.node.anchor().x * jug.node.width(), jug.node.anchor().y * jug.node.height()};
    const Vec2 lean = Affine::placement({}, spout.tip, {jug.scale, jug.scale}).apply(spout.at - pivot);
    return mouth.brim + Vec2{0, spout.clearance} - lean;
}

// The stream's height, in its own scale, that reaches from the spout to the liquid at that level.
float streamScale(const Pourer& jug, const Spout& spout, const Mouth& mouth, float level) {
    const float length = mouth.brim.y + spout.clearance - mouth.surface(level).y;
    return length / (jug.stream().height() * jug.scale);
}

// Shows the stream for `seconds` after `wait`, shortening as the liquid under it rises from empty to full.
Action runStream(const Pourer& jug, const Spout& spout, const Mouth& mouth, float wait, float seconds) {
    const float empty = streamScale(jug, spout, mouth, 0);
    const float full = streamScale(jug, spout, mouth, 1);
    Part& stream = jug.stream();
    const Action shorten =
        tween(seconds, [=](Node& node, float done) { node.setScale(1, empty + (full - empty) * done); });
    return sequence(delay(wait), call([&stream, empty] { stream.setScale(1, empty); }), engine::show(), shorten);
}

float swingSeconds(const Spout& spout, float seconds, std::size_t glasses) {
    return std::min(spout.swing, seconds / static_cast<float>(3 * glasses + 1));
}

// These glasses fill over `seconds` after `wait`: the jug pours into each in turn, the back row first. Returns when
// its stream first shows, or nothing when it pours into none.
std::optional<float> pourInTurn(Station& machine, const Spout& spout, int layer, const std::vector<Station*>& glasses,
                                float wait, float seconds) {
    // One that is not set out yet is filled where it stands.
    std::vector<Station*> order;
    std::ranges::copy_if(glasses, std::back_inserter(order), [](const Station* glass) { return glass->scaleX() > 0; });
    if (order.empty()) return std::nullopt;
    const Pourer jug = pourerOf(machine, spout);
    const Vec2 home = machine.slot().at;
    std::ranges::stable_sort(order, [&](const Station* one, const Station* other) {
        if (one->slot().at.y != other->slot().at.y) return one->slot().at.y > other->slot().at.y;
        return spout.farEndFirst && one->slot().at.distanceTo(home) > other->slot().at.distanceTo(home);
    });
    const float swing = swingSeconds(spout, seconds, order.size());
    const float hold = (seconds - swing * static_cast<float>(order.size() + 1)) / static_cast<float>(order.size());

    // Over the glasses, which it must not hide behind.
    for (const Station* glass : order) machine.setZ(std::max(machine.z(), glass->slot().z + 1));

    std::vector<Action> moves{delay(wait)};
    std::vector<Action> streams{delay(wait)};
    float start = wait;
    for (Station* glass : order) {
        const Mouth mouth = mouthOf(*glass, layer, jug.node);
        moves.push_back(together(moveTo(swing, pouringSpot(jug, spout, mouth)), rotateTo(swing, spout.tip)));
        moves.push_back(delay(hold));
        streams.push_back(runStream(jug, spout, mouth, swing, hold));
        streams.push_back(engine::hide());
        // A glass that is not drawn while empty is set out as the jug comes, and waits there until it is filled.
        if (!glass->isVisible()) glass->run(sequence(delay(start), engine::show(), forever(delay(seconds))));
        anim::rise(glass->parts(layer), hold, start + swing);
        start += swing + hold;
    }
    moves.push_back(together(moveTo(swing, jug.home), rotateTo(swing, 0)));
    jug.node.run(sequence(std::move(moves)));
    jug.stream().run(sequence(std::move(streams)));
    return wait + swing;
}

// The jug leans over its own glass and pours until the machine finishes.
void pourAside(Station& machine, const Spout& spout, Part& glass, float seconds) {
    const Pourer jug = pourerOf(machine, spout);
    Fill* liquid = dynamic_cast<Fill*>(&glass.part(kLiquidPart));
    glass.restart();
    const Mouth mouth = mouthOf(glass, glass.toParent(), liquid, jug.node);
    const float swing = swingSeconds(spout, seconds, 1);
    jug.node.run(together(moveTo(swing, pouringSpot(jug, spout, mouth)), rotateTo(swing, spout.tip)));
    jug.stream().run(runStream(jug, spout, mouth, swing, seconds - swing));
    anim::rise({liquid}, seconds - swing, swing);
}

// Each glass gets a small jug of its own, leaning with its spout over the glass's mouth, hidden until the glass fills.
void giveEachGlassAJug(StationGroup& glasses, const Machine& jug, const Spout& spout, float scale) {
    for (Station* glass : glasses.stations()) {
        PartStyle style{
            .byAnchor = true, .z = 3, .scale = scale, .rotation = spout.tip, .hidden = true, .name = kGlassJugPart};
        // Placed once to find where its spout comes, and then for good, as a part's place is where it rests.
        Part& trial = glass->addPart(jug.look.picture, style);
        style.at = pouringSpot({trial, {}, scale}, spout, mouthOf(*glass, jug.gives.layer, trial));
        trial.removeFromParent();
        Part& own = glass->addPart(jug.look.picture, style);
        own.addPart(spout.stream, anim::hangingStream(spout.at, spout.tip, kStreamPart));
    }
}

// The glass's own jug pours for `seconds`, while its drink rises.
void pourOwn(Station& glass, const Spout& spout, int layer, float seconds) {
    Part& own = glass.part(kGlassJugPart);
    const Pourer pourer{own, own.position(), own.scale()};
    if (!glass.isVisible()) glass.run(sequence(engine::show(), forever(delay(seconds))));
    own.run(anim::showFor(0, seconds));
    pourer.stream().run(sequence(runStream(pourer, spout, mouthOf(glass, layer, own), 0, seconds), engine::hide()));
    anim::rise(glass.parts(layer), seconds);
}

}  // namespace

Machine pouringJug(StationGroup& glasses, JuiceCorner corner) {
    Machine jug = std::move(corner.jug);
    jug.gives.onto = glasses;
    const Spout spout = corner.spout;
    const int layer = jug.gives.layer;
    // The glass of its own, once the jug is dressed.
    auto aside = std::make_shared<Part*>(nullptr);

    // A jug that leaves the pouring to the glasses' own stays home and has no stream.
    const bool pours = corner.jugPerGlass <= 0;
    jug.look.dress = [dress = jug.look.dress, spout, pouring = corner.pouringGlass, aside, pours](Station& station) {
        if (dress) dress(station);
        if (!pours) return;
        PartHolder& pourer = spout.part ? static_cast<PartHolder&>(station.part(spout.part)) : station;
        pourer.addPart(spout.stream, anim::hangingStream(spout.at, spout.tip, kStreamPart));
        if (!pouring || station.isLocked()) return;
        Part* glass = station.kitchen().playLayer().add<Part>(
            pouring->picture,
            PartStyle{.at = pouring->at, .byAnchor = true, .z = pouring->z, .scale = pouring->scale, .hidden = true});
        glass->addPart(pouring->liquid, {.name = kLiquidPart, .fills = true});
        *aside = glass;
    };
    const char* sound = std::exchange(jug.sound, nullptr);
    const bool withStream = corner.soundWithStream && !corner.pouringGlass && corner.jugPerGlass <= 0;
    jug.onStart = [own = jug.onStart, spout, aside, sound = withStream ? nullptr : sound, wait = corner.soundWait,
                   shorter = corner.soundShorter](Station& station, float seconds) {
        Kitchen& kitchen = station.kitchen();
        if (sound)
            kitchen.run(after(wait, [&kitchen, sound, length = seconds - shorter] { kitchen.playFor(sound, length); }));
        if (own) own(station, seconds);
        if (*aside) pourAside(station, spout, **aside, seconds);
    };
    if (corner.jugPerGlass > 0) {
        giveEachGlassAJug(glasses, jug, spout, corner.jugPerGlass);
        jug.onPour = [own = jug.onPour, spout, layer](Station& glass, float seconds) {
            pourOwn(glass, spout, layer, seconds);
            if (own) own(glass, seconds);
        };
    } else if (corner.pouringGlass) {
        if (jug.gives.entrance.seconds <= 0) jug.gives.entrance = kDrinkIn;
    } else {
        jug.onFilling = [spout, layer, share = corner.pourAfter, sound = withStream ? sound : nullptr](
                            Station& station, const std::vector<Station*>& filling, float seconds) {
            const auto streamAt = pourInTurn(station, spout, layer, filling, seconds * share, seconds * (1 - share));
            if (sound && streamAt) station.kitchen().playFor(sound, seconds - *streamAt, *streamAt);
        };
    }
    jug.onFinish = [own = jug.onFinish, aside, part = spout.part](Station& station) {
        if (*aside) (*aside)->rest();
        if (part) anim::rest(station.part(part).parts());
        anim::restMachine(station);
        station.setZ(station.slot().z);
        if (own) own(station);
    };
    return jug;
}
