/*
 * Moves the stations of a restaurant and the parts drawn on them: arrivals, browning and
 * scorching, pours, hops, squashes and pulses. Some functions start a motion at once, some return
 * an action for the caller to run, and some return a hook that is called later with the station
 * concerned. A station's resting place, scale and turn come from its slot and a part's scale from
 * its style, so motions aim at those values instead of whatever an interrupted motion left.
 * Endless throbs run under a tag of their own, beside a timed sequence that stops them.
 */
#include "restaurants/kit/animations.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/random.h"
#include "engine/fx/particles.h"
#include "restaurants/kit/decor.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/juice_corner.h"
#include "widgets/kitchen_utils.h"
#include "widgets/popup_effects.h"
#include "widgets/tags.h"

using namespace engine;

namespace anim {

namespace {

// To the node's own size, or past it and back; with a growth of its own, eased its own way.
Action swelling(const Node& node, const Entrance& entrance, float growing) {
    // The scale read here is the one to end at, so the action has to be built before the caller
    // shrinks the node.
    const float x = node.scaleX();
    const float y = node.scaleY();
    if (entrance.swell <= 0) {
        Action grow = scaleTo(growing, x, y);
        if (entrance.growFor > 0) return std::move(grow).eased(entrance.growEase);
        return grow;
    }
    // shrinkAt counts from the start of the growth: growing for 0.2 with shrinkAt 0.5 holds for
    // 0.3. An earlier shrinkAt means no hold.
    const float held = std::max(entrance.shrinkAt - growing, 0.f);
    return sequence(scaleTo(growing, x * entrance.swell, y * entrance.swell).eased(entrance.growEase), delay(held),
                    scaleTo(entrance.shrinkFor, x, y));
}

// Displaces a node that stands in its place, and lets it settle there.
void settle(Node& node, const Entrance& entrance, float wait) {
    const float growing = entrance.growFor > 0 ? entrance.growFor : entrance.seconds;
    Action grow = swelling(node, entrance, growing);
    // Both ways end at the place plus restsAt. With a rise, the node first stops above it: from
    // {0, 200} with a rise of 30, it comes down 170, then the last 30 over fallFor.
    Action move = entrance.rise > 0 ? sequence(moveBy(entrance.seconds, Vec2{0, entrance.rise} - entrance.from),
                                               moveBy(entrance.fallFor, {0, -entrance.rise}))
                                    : jumpBy(entrance.seconds, -entrance.from, entrance.jump);
    const float rest = node.rotation();
    const float third = entrance.seconds / 3;
    const bool rocks = entrance.rock != Vec2{};
    // Rocking takes precedence over a starting rotation. Its three turns are absolute and end at
    // the resting angle, so a rocking node is not tilted beforehand; the other turn is relative
    // and undoes the tilt given below.
    Action turn = rocks ? sequence(rotateTo(third, rest + entrance.rock.x), rotateTo(third, rest + entrance.rock.y),
                                   rotateTo(third, rest))
                  : entrance.rotation != 0
                      ? rotateBy(entrance.turnFor > 0 ? entrance.turnFor : entrance.seconds, -entrance.rotation)
                      // Left free for a turn of the food's own as it lands.
                      : delay(entrance.seconds);
    node.setPosition(node.position() + entrance.restsAt + entrance.from);
    node.setScale(node.scaleX() * entrance.scale.x, node.scaleY() * entrance.scale.y);
    if (!rocks) node.setRotation(rest + entrance.rotation);
    // The node already stands displaced and resized, so it is hidden until its wait is over unless
    // the entrance wants it seen waiting.
    node.setVisible(wait <= 0 || entrance.waitsInView);
    // Moved into the whole rather than copied.
    Action coming = entrance.growFor > 0 || entrance.swell > 0
                        ? together(std::move(grow), together(std::move(move), std::move(turn)).eased(entrance.ease))
                        : together(std::move(grow), std::move(move), std::move(turn)).eased(entrance.ease);
    // A growth with a time or swell of its own has its own easing, so the entrance's ease then
    // covers just the move and the turn. Otherwise one ease covers all three.
    node.run(sequence(delay(wait), engine::show(), std::move(coming)));
}

// The swelling of a station at work, which its pulse stops on its own.
constexpr int kPulseAction = 1301;

// To each of the scales in turn, relative to `own`, and back, each step eased so.
// With `firstSeconds`, the first step takes that long instead.
Action squashing(float own, const std::vector<Vec2>& scales, float seconds, Ease ease = Ease::Linear,
                 float firstSeconds = 0) {
    // One step more than there are scales: {0.8, 1.2} and {1.2, 0.8} at 0.1 each take 0.3 in all,
    // and with an own scale of 0.5 they pass (0.4, 0.6) and (0.6, 0.4) before returning to 0.5.
    std::vector<Action> steps;
    for (Vec2 scale : scales) {
        const float step = steps.empty() && firstSeconds > 0 ? firstSeconds : seconds;
        steps.push_back(scaleTo(step, own * scale.x, own * scale.y).eased(ease));
    }
    steps.push_back(scaleTo(seconds, own).eased(ease));
    return sequence(std::move(steps));
}

// A station that is being presented is not tappable until that action ends, so it must not be cut short.
bool isPresented(const Station& station) {
    return station.opacity() != kOpacityUsable;
}

}  // namespace

void show(const Parts& parts) {
    for (Part* part : parts) part->setVisible(true);
}

void hide(const Parts& parts) {
    for (Part* part : parts) part->setVisible(false);
}

void rest(const Parts& parts) {
    for (Part* part : parts) part->rest();
}

void standStill(Station& station) {
    // Stopping an action leaves the station wherever it had got to, so place, scale and turn are
    // all put back from the slot afterwards.
    station.stopActionsBut(kLifeAction);
    station.setPosition(station.slot().at);
    station.setScale(station.slot().scale);
    station.setRotation(station.slot().turn);
}

void restMachine(Station& machine) {
    rest(machine.parts());
    standStill(machine);
}

void play(const Parts& parts, const Action& action) {
    for (Part* part : parts) {
        part->restart();
        part->run(action);
    }
}

void enter(const Parts& parts, const Entrance& entrance) {
    float wait = entrance.wait;
    for (Part* part : parts) {
        part->restart();
        // An entrance of no length that starts at once needs no action. With a stagger, the parts
        // after the first still go through settle, so that they appear in turn.
        if (entrance.seconds > 0 || wait > 0)
            settle(*part, entrance, wait);
        else
            part->setPosition(part->position() + entrance.restsAt);
        wait += entrance.stagger;
    }
}

Entrance forSlot(Entrance entrance, const Station& slot) {
    // Worked out for each slot when it is used, since both the index and the headroom differ from
    // slot to slot.
    entrance.wait += entrance.staggerBySlot * static_cast<float>(slot.getIndex());
    entrance.from.y = heightAbove(slot, entrance.from.y);
    entrance.jump = heightAbove(slot, entrance.jump);
    entrance.rise = heightAbove(slot, entrance.rise);
    return entrance;
}

float heightAbove(const Station& slot, float height) {
    const std::optional<float> room = slot.slot().headroom;
    // With a headroom of 60, a height of 100 becomes 60 and one of 40 stays. A negative height,
    // from below, passes unchanged.
    return room ? std::min(height, *room) : height;
}

Hook arrive(const Entrance& entrance) {
    return [entrance](Station& station) {
        if (isPresented(station)) return;
        standStill(station);
        // Here the plain stagger counts stations, not parts: index 2 with a wait of 0.3 and a
        // stagger of 0.1 starts at 0.5.
        settle(station, entrance, entrance.wait + entrance.stagger * static_cast<float>(station.getIndex()));
    };
}

Hook arriveTapHolder(const Entrance& entrance) {
    return [settle = arrive(entrance)](Station& portion) {
        settle(portion);
        if (auto* holder = dynamic_cast<Station*>(portion.parent())) TapEffect(holder);
    };
}

Hook arriveOnHolder(const Entrance& entrance, float holderSeconds) {
    return [settle = arrive(entrance), holderSeconds](Station& portion) {
        settle(portion);
        auto* holder = dynamic_cast<Station*>(portion.parent());
        // A holder that is already acting is left to finish, since squash would first stop what it
        // is doing.
        if (holder && !holder->isActing()) squash(*holder, {{0.8f, 1.2f}, {1.2f, 0.8f}}, holderSeconds);
    };
}

Action fly(const Node& node, Vec2 world, float seconds, float height) {
    // Brings the middle of the node's box to the point, wherever its anchor is. The distance is
    // measured now, so the node needs a parent already and must not be moved before the action
    // runs.
    return jumpBy(seconds, node.parent()->toLocal(world) - node.box().center(), height);
}

void emitWhile(Station& station, int tag, float seconds) {
    constexpr float kSettle = 0.4f;
    auto* emitter = station.emitter(tag);
    if (!emitter) return;
    // Emission ends 0.4 before the time is up: 3 seconds of work emit for 2.6. Very short times
    // still emit for 0.1.
    emitter->setDuration(std::max(seconds - kSettle, 0.1f));
    emitter->restart();
}

void emitFrom(Station& station, int tag, float wait) {
    // The wait is an action of the station, so stopping the station's actions before it ends means
    // the emitter is not started.
    station.run(sequence(delay(wait), call([&station, tag] { station.startEmitter(tag); })));
}

void emitFor(Station& station, int tag, float wait, float seconds) {
    if (auto* emitter = station.emitter(tag)) emitFor(station, *emitter, wait, seconds);
}

void emitFor(Station& station, engine::ParticleSystem& emitter, float wait, float seconds) {
    // Stopped at once, so that an earlier run does not go on through the wait. The emitter is held
    // by reference and must last until the wait is over.
    emitter.stop();
    station.run(sequence(delay(wait), call([&emitter, seconds] {
                             emitter.setDuration(std::max(seconds, 0.1f));
                             emitter.restart();
                         })));
}

void steamFrom(Station& cooker, float wait) {
    cooker.stopEmitter(kTagSteam);
    emitFrom(cooker, kTagSteam, wait);
}

void brown(Station& cooker, float seconds) {
    brownOver(cooker, seconds, {});
}

void brownOver(Station& cooker, float seconds, const Browning& browning) {
    // The browning's times are shares of the whole: over 8 seconds, rawFrom 0.5 and rawFor 0.25
    // fade the raw food out between 4 and 6.
    play(cooker.parts(kTagRaw), sequence(delay(seconds * browning.rawFrom), fadeOut(seconds * browning.rawFor)));
    for (Part* cooked : cooker.parts(kTagCooked)) {
        cooked->restart();
        cooked->setOpacity(0);
        cooked->run(sequence(delay(seconds * browning.cookedFrom), fadeIn(seconds * browning.cookedFor)));
    }
}

void popIn(const Parts& parts, float seconds, float from) {
    for (Part* part : parts) {
        part->setScale(part->style().scale * from);
        part->run(scaleTo(seconds, part->style().scale));
    }
}

void ovenGlow(Node& light) {
    constexpr std::pair<float, float> kFade{0.6f, 0.8f};
    constexpr int kBright = 250;
    constexpr int kDim = 80;
    // The two times are drawn once for each call, so a light keeps its own rhythm while several
    // lights fall out of step with one another.
    Action bright = fadeTo(lookFloat(kFade.first, kFade.second), kBright);
    Action dim = fadeTo(lookFloat(kFade.first, kFade.second), kDim);
    light.run(forever(std::move(bright), std::move(dim)));
}

void quiver(Part& part, const Quiver& quiver) {
    const float own = part.style().scale;
    // Called afresh for each resize, so the sizes differ. They are taken about the style's scale
    // and not the last size, so the part does not gradually grow or shrink.
    const auto resize = [own, quiver] { return scaleTo(quiver.seconds, own + lookFloat(-quiver.by, quiver.by)); };
    part.run(decor::everyFromNow(quiver.every, resize));
}

void layOn(Part& part, const LayOn& layOn) {
    // Read before the part is displaced, as it is where the part must land. The quiver waits for
    // the landing.
    const Vec2 home = part.position();
    part.setPosition(home + layOn.off);
    part.setRotation(part.rotation() + layOn.turn);
    part.run(sequence(together(moveTo(layOn.seconds, home), rotateBy(layOn.seconds, -layOn.turn)),
                      call([&part, layOn] { quiver(part, layOn.quiver); })));
}

void dropIn(Station& pan, const DropIn& dropIn) {
    float wait = 0;
    for (int tag : {kTagRaw, kTagCooked}) {
        if (tag == kTagCooked && dropIn.rawOnly) break;
        // Only raw pieces move the wait on, so the cooked ones all fall together. After three raw
        // pieces at a stagger of 0.2 they fall at 0.6, or at 0.4 with the last raw one.
        if (tag == kTagCooked && dropIn.cookedWithLastRaw) wait = std::max(0.f, wait - dropIn.stagger);
        for (Part* piece : pan.parts(tag)) {
            const Vec2 home = piece->position();
            // At no size the piece is out of sight while it waits; the scaleTo of no length below
            // then brings it out at its falling size.
            piece->setScale(0);
            piece->setPosition(home + dropIn.off);
            piece->setRotation(dropIn.turn);
            const float own = piece->style().scale;
            piece->run(sequence(delay(wait), scaleTo(0, own * dropIn.size),
                                together(moveTo(dropIn.seconds, home), rotateTo(dropIn.seconds, 0)),
                                callWith([dropIn](Node& self) {
                                    decor::bob(self, dropIn.every, dropIn.moving, dropIn.reach, dropIn.degrees,
                                               dropIn.holding, {.whole = dropIn.whole});
                                })));
            // Runs beside the fall with the same wait, so the growth may take longer or shorter
            // than the fall does.
            if (dropIn.growFor > 0) piece->run(sequence(delay(wait), scaleTo(dropIn.growFor, own)));
            if (tag == kTagRaw) wait += dropIn.stagger;
        }
    }
}

void scorchFrom(Station& cooker, float seconds, float cookedFrom) {
    const Parts burnt = cooker.parts(kTagBurnt);
    // A station without burnt pictures keeps its cooked ones as they are.
    if (burnt.empty()) return;
    // Puts the food at the end of its browning, whatever stage the fades had reached, so the
    // scorching starts from fully cooked pictures.
    hide(cooker.parts(kTagRaw));
    for (Part* cooked : cooker.parts(kTagCooked)) {
        cooked->setVisible(true);
        cooked->setOpacity(255);
    }
    scorchPieces(cooker.parts(kTagCooked), burnt, seconds, cookedFrom);
}

void scorch(Station& cooker, float seconds) {
    // It fades only at the very end: two half-faded pictures would let the pan show through the food.
    scorchFrom(cooker, seconds, 0.9f);
}

void scorchHalf(Station& cooker, float seconds) {
    scorchFrom(cooker, seconds, 0.5f);
}

void stillRaw(Station& cooker) {
    for (Part* raw : cooker.parts(kTagRaw)) raw->stopAllActions();
}

Parts named(const Parts& parts, std::string_view name) {
    Parts found = parts;
    std::erase_if(found, [&](const Part* part) { return part->name() != name; });
    return found;
}

void scorchPieces(const Parts& cooked, const Parts& burnt, float seconds, float cookedFrom) {
    // Over 4 seconds with cookedFrom 0.9, the burnt pieces fade in from 2 to 4 and the cooked ones
    // fade out from 3.6 to 4. At 1 or more the cooked pieces stay under the burnt ones.
    if (cookedFrom < 1) {
        for (Part* piece : cooked) {
            piece->run(sequence(delay(seconds * cookedFrom), fadeOut(seconds * (1 - cookedFrom))), kScorchAction);
        }
    }
    for (Part* piece : burnt) {
        piece->restart();
        piece->setOpacity(0);
        piece->run(sequence(delay(seconds / 2), fadeIn(seconds / 2)), kScorchAction);
    }
}

Action flip(float seconds, float height, std::function<void()> turned) {
    // Halfway through, the node is a tenth of its height, and `turned` can change its picture
    // almost unseen. The factors 0.1 and 10 cancel out, so it ends at the height it had.
    return together(jumpBy(seconds, {}, height),
                    sequence(scaleBy(seconds / 2, 1, 0.1f), call(std::move(turned)), scaleBy(seconds / 2, 1, 10)));
}

Action sizzle(float reach) {
    const auto nudge = [reach](float seconds, Vec2 way) { return moveBy(seconds, way * reach); };
    // The seven steps add up to nothing both across and upwards. A step changed without its
    // counterpart would make the node drift a little further on each round.
    return forever(nudge(0.2f, {1, 1}), nudge(0.3f, {0, -1}), nudge(0.3f, {-1, 1}), nudge(0.2f, {1, -1}),
                   nudge(0.3f, {-1, 0}), nudge(0.2f, {1, 1}), nudge(0.2f, {-1, -1}));
}

void jitter(Node& node, Vec2 reach, float seconds) {
    const auto upTo = [](float most) { return static_cast<float>(lookInt(0, static_cast<int>(most))); };
    // Home is taken once, so the offsets never add up. They are whole points, to the right and up
    // for a positive reach; a reach of 2.9 counts as 2.
    decor::every(node, seconds, [home = node.position(), reach, seconds, upTo] {
        return moveTo(seconds, home + Vec2{upTo(reach.x), upTo(reach.y)});
    });
}

Action vibrate(float amount, float seconds) {
    // The second step is the exact inverse of the first. Scaling by 1.1 and then by 0.9 would
    // leave 0.99 and shrink the node round by round.
    return forever(scaleBy(seconds, 1 + amount), scaleBy(seconds, 1 / (1 + amount)));
}

void hum(Station& machine, Vec2 swell, float seconds) {
    const float own = machine.slot().scale;
    machine.run(forever(scaleTo(seconds, swell.x * own, swell.y * own), scaleTo(seconds, own)));
}

namespace {

void pulseAbout(Node& node, float own, const Pulse& pulse) {
    const float until = std::max(pulse.from, pulse.until);
    // The swell is added to the scale, where the squashes multiply it: an own scale of 0.5 with a
    // swell of 0.1 throbs up to 0.6.
    const Action swelling =
        forever(scaleTo(pulse.step, own + pulse.swell.x, own + pulse.swell.y), scaleTo(pulse.step, own));
    // The endless throb would keep a sequence from ever reaching its next step. It therefore runs
    // as a separate tagged action, while this sequence just keeps the time and stops it.
    node.run(sequence(delay(pulse.from), call([&node, own, pulse, swelling] {
                          node.run(sequence(squashing(own, pulse.squash, pulse.step), swelling), kPulseAction);
                      }),
                      delay(until - pulse.from), call([&node, own, pulse] {
                          node.stopAction(kPulseAction);
                          // The throb may be stopped in mid-swell, so the scale is put right
                          // before the closing squash.
                          node.setScale(own);
                          node.run(squashing(own, pulse.end, pulse.step));
                      })));
}

}  // namespace

void pulse(Station& station, const Pulse& pulse) {
    pulseAbout(station, station.slot().scale, pulse);
}

void pulse(Part& part, const Pulse& pulse) {
    pulseAbout(part, part.style().scale, pulse);
}

void putOn(Part& part, float runSeconds, const PutOn& putOn) {
    // In a run of 3 with from 0.5 and seconds 0.3, the part comes on from 0.5 to 0.8 and leaves
    // from 2.7 to 3. In a run of 1 it would leave as soon as it had come, at 0.8, and be done at
    // 1.1, after the run.
    const float off = std::max(putOn.from + putOn.seconds, runSeconds - putOn.seconds);
    part.rest();
    part.setVisible(false);
    part.setPosition(part.position() + putOn.off);
    part.setRotation(part.rotation() + putOn.turn);
    // When the run is too short for both moves, a part that must be gone by the end skips them and
    // is simply shown from `from` until the run is over.
    if (putOn.goneByTheEnd && runSeconds - putOn.seconds < putOn.from + putOn.seconds) {
        part.run(sequence(delay(putOn.from), engine::show(), delay(std::max(0.0f, runSeconds - putOn.from)),
                          engine::hide()));
        return;
    }
    part.run(sequence(
        delay(putOn.from), engine::show(),
        together(moveBy(putOn.seconds, -putOn.off), rotateBy(putOn.seconds, -putOn.turn)),
        delay(off - putOn.from - putOn.seconds),
        together(moveBy(putOn.seconds, putOn.off), rotateBy(putOn.seconds, putOn.turnBack.value_or(putOn.turn))),
        engine::hide()));
}

Action showFor(float wait, float seconds) {
    return sequence(engine::hide(), delay(wait), engine::show(), delay(seconds), engine::hide());
}

void fill(Part& part, Vec2 from, float seconds, float wait) {
    enter({&part}, {.scale = from, .seconds = seconds, .wait = wait});
}

void pour(Part& part, Vec2 from, float seconds, float wait) {
    fill(part, from, seconds, wait);
    part.run(sequence(delay(wait + seconds), engine::hide()));
}

void rise(const Parts& parts, float seconds, float wait) {
    for (Part* part : parts) {
        part->restart();
        auto* fill = dynamic_cast<Fill*>(part);
        // A part that is not a Fill has no level to raise, so it appears once the others are full.
        if (!fill) {
            part->setVisible(false);
            part->run(sequence(delay(wait + seconds), engine::show()));
            continue;
        }
        fill->setLevel(0);
        fill->run(sequence(delay(wait),
                           tween(seconds, [](Node& node, float done) { static_cast<Fill&>(node).setLevel(done); })));
    }
}

Action tiltPour(Vec2 from, float seconds, const TiltPour& tilt) {
    const float back = tilt.comesBack ? tilt.back.value_or(tilt.edge) : 0;
    // Over 2 seconds with an edge of 0.3, the pour itself lasts 1.7, or 1.4 if the vessel comes
    // back and has no time of its own for that. When the edges alone exceed the time, the pour
    // takes none and the whole runs over.
    const float on = std::max(seconds - tilt.edge - back, 0.f);
    std::vector<Action> steps{together(moveTo(tilt.edge, from + tilt.to), rotateTo(tilt.edge, tilt.tip)),
                              together(moveBy(on, tilt.by), rotateBy(on, tilt.tipBy))};
    if (tilt.comesBack) steps.push_back(together(moveTo(back, from), rotateTo(back, 0)));
    return sequence(std::move(steps));
}

Action streamInto(const Fill& liquid, float wait, float seconds, const StreamShape& shape) {
    // The stream ends this share of the liquid's depth under its surface.
    constexpr float kUnder = 0.08f;
    // The vessel stands still while it is poured into, so where its liquid stands is read once a pour.
    auto full = std::make_shared<std::optional<Rect>>();
    // The liquid is held by reference and must outlive the action. Its rectangle is read at the
    // first tick, not when the action is built, and then kept, so a vessel that has moved needs a
    // new action.
    const auto reach = [&liquid, shape, seconds, full](Node& stream, float done) {
        const float elapsed = done * seconds;
        // First the stream grows out, then it narrows. With grows 0.2 in 1 second and narrowsTo
        // 0.4, it is half out at 0.1, and at 0.6 it is fully out and 0.7 wide.
        const float out = shape.grows > 0 ? std::min(elapsed / shape.grows, 1.f) : 1;
        const float onwards =
            seconds > shape.grows ? std::max(elapsed - shape.grows, 0.f) / (seconds - shape.grows) : 1;
        if (!*full) *full = liquid.toWorld().apply(liquid.frame().trimmed);
        const Rect& box = **full;
        // The level is read at each tick, so the stream shortens as the liquid rises. At level 0.5
        // in a depth of 100 it ends 42 above the bottom.
        const float surface = box.bottom() + box.size.height * std::max(liquid.level() - kUnder, 0.f);
        // Cancels the parent's tilt, so that the stream falls straight down.
        stream.setRotation(stream.parent() ? -stream.parent()->rotation() : 0);
        // The height is set to 1 first so that the stream's natural length in the world can be
        // measured below. With its top at 300, the surface at 100 and a length of 50, it is then
        // stretched to 4. A top below the surface gives 0.
        stream.setScale(out * (1 + (shape.narrowsTo - 1) * onwards), 1);
        const Affine world = stream.toWorld();
        const float middle = stream.anchor().x * stream.width();
        const Vec2 top = world.apply(Vec2{middle, stream.height()});
        const float length = top.distanceTo(world.apply(Vec2{middle, 0}));
        stream.setScaleY(length > 0 ? out * std::max(top.y - surface, 0.f) / length : 0);
    };
    return sequence(delay(wait), engine::show(), tween(seconds, reach), engine::hide());
}

void smallJugPour(Station& glass, float seconds, const SmallJug& small) {
    constexpr float kHolds = 0.2f;
    constexpr float kMoves = 0.75f;
    constexpr float kStreamGrows = 0.05f;
    constexpr float kStreamHolds = 0.1f;
    constexpr float kStreamThins = 0.9f;
    constexpr float kLiquidWaits = 0.04f;
    constexpr float kLiquidRises = 0.95f;
    Parts liquid;
    for (Part* part : glass.parts()) {
        // Only the liquid is passed on: rise would hide any other part of the glass until the pour
        // was over.
        if (dynamic_cast<Fill*>(part)) liquid.push_back(part);
    }
    rise(liquid, kLiquidRises * seconds, kLiquidWaits * seconds);

    const float holds = kHolds * seconds;
    const float moves = kMoves * seconds;
    const auto goesAtTheEnd = [seconds](Action motion) {
        // The hiding runs beside the motion, not after it, because the stream's shares add up to
        // 1.05: over 2 seconds it would go on thinning until 2.1, but it is hidden at 2.
        return together(std::move(motion), sequence(delay(seconds), engine::hide()));
    };
    Part& jug = glass.part(small.jug);
    jug.restart();
    jug.run(goesAtTheEnd(sequence(delay(holds), together(moveBy(moves, small.by), rotateBy(moves, small.turn)))));
    if (small.juice) {
        Part& juice = jug.part(small.juice);
        juice.restart();
        juice.run(sequence(delay(holds), scaleTo(moves, small.juiceTo)));
    }
    Part& stream = jug.part(kStreamPart);
    stream.restart();
    stream.setScale(small.streamFrom.x, small.streamFrom.y);
    // The stream is a part of the jug and would tip with it. Turning it back by the same angle,
    // with the same hold and time, keeps it hanging straight.
    stream.run(goesAtTheEnd(together(sequence(scaleTo(kStreamGrows * seconds, 1), delay(kStreamHolds * seconds),
                                              scaleTo(kStreamThins * seconds, small.streamTo.x, small.streamTo.y)),
                                     sequence(delay(holds), rotateBy(moves, -small.turn)))));
}

PartRow smallJugRow(const char* picture, Vec2 spout, Vec2 spoutOnJug, float side, const char* name) {
    // The anchor is the spout as a share of the square picture's side, so the jug tips about its
    // spout: {30, 90} on a side of 120 gives {0.25, 0.75}.
    return {picture,
            {.at = spout,
             .anchor = {spoutOnJug.x / side, spoutOnJug.y / side},
             .byAnchor = true,
             .z = 0,
             .hidden = true,
             .name = name}};
}

PartStyle hangingStream(Vec2 spout, float tip, const char* name) {
    // Hung by the middle of its top edge, and turned against the tip of what it hangs from.
    return {
        .at = spout, .anchor = {0.5f, 1}, .byAnchor = true, .z = -1, .rotation = -tip, .hidden = true, .name = name};
}

void squash(Station& station, std::initializer_list<Vec2> scales, float secondsEach, Ease ease, float firstSeconds) {
    if (isPresented(station)) return;
    standStill(station);
    station.run(squashing(station.slot().scale, scales, secondsEach, ease, firstSeconds));
}

Hook landingSquash(float secondsEach, bool whenStill, Ease ease, float firstSeconds) {
    return [=](Station& slot) {
        if (whenStill && slot.isActing()) return;
        squash(slot, {{0.8f, 1.2f}, {1.2f, 0.8f}}, secondsEach, ease, firstSeconds);
    };
}

Hook landingPop(float secondsEach, std::vector<Vec2> scales) {
    return [=](Station& slot) {
        // Nothing stops the slot's actions here, so a slot that is acting is skipped; its own
        // action and this one would both be setting its scale.
        if (slot.isActing() || isPresented(slot)) return;
        slot.setScale(0);
        slot.run(squashing(slot.slot().scale, scales, secondsEach));
    };
}

void hop(const Parts& parts, const Hop& hop) {
    float wait = hop.wait;
    for (Part* part : parts) {
        // A part still in motion is passed over and uses up no turn, so the next one takes its
        // wait.
        if (part->isActing()) continue;
        Action jump = jumpBy(hop.seconds, {}, hop.height);
        if (hop.tall == Vec2{}) {
            part->run(sequence(delay(wait), std::move(jump)));
        } else {
            const float own = part->style().scale;
            // A hop of 0.4 stretches the part tall for 0.2, flattens it for 0.1 and brings it back
            // to its own size in the last 0.1.
            part->run(sequence(
                delay(wait),
                together(std::move(jump), sequence(scaleTo(hop.seconds / 2, own * hop.tall.x, own * hop.tall.y),
                                                   scaleTo(hop.seconds / 4, own * hop.wide.x, own * hop.wide.y),
                                                   scaleTo(hop.seconds / 4, own)))));
        }
        wait += hop.stagger;
    }
}

Hook garnishOnceFull(Hook landed, int tag, float height, float seconds, float stagger) {
    return [=](Station& glass) {
        if (landed) landed(glass);
        const Parts garnish = glass.parts(tag);
        // Counts the pieces on the glasses before this one, taking each to have as many: three
        // pieces and index 2 make 6, so at a stagger of 0.1 this glass starts at 0.6 and the
        // glasses are garnished one after another.
        const float before = static_cast<float>(garnish.size() * static_cast<std::size_t>(glass.getIndex()));
        enter(garnish, {.from = {0, height}, .seconds = seconds, .wait = stagger * before, .stagger = stagger});
    };
}

Hook hopParts(const Hop& style) {
    return [style](Station& station) { hop(station.parts(), style); };
}

Hook hopAllButStill(const Hop& style) {
    return [style](Station& station) {
        Parts hopping;
        std::ranges::copy_if(station.parts(), std::back_inserter(hopping),
                             [](const Part* part) { return part->name() != kNameNotJump; });
        hop(hopping, style);
    };
}

Hook pulseAndHop(float stagger, std::size_t from) {
    return [=](Station& storage) {
        squash(storage, {{1.05f, 1.05f}});
        const Parts parts = storage.parts();
        // The parts before `from` stay put. The limit keeps a `from` beyond the last part from
        // running past the end; then nothing hops.
        hop({parts.begin() + static_cast<std::ptrdiff_t>(std::min(from, parts.size())), parts.end()},
            {.wait = stagger, .stagger = stagger});
    };
}

Hook hopHeld(const Hop& hop, bool bounce, HeldHop style) {
    return [=](Station& storage) {
        float wait = hop.wait;
        for (Node* child : storage.children()) {
            auto* held = dynamic_cast<Station*>(child);
            if (!held) continue;
            // A portion that is not shown can still take up its turn, so that the others keep the
            // rhythm of a full holder. One that is shown but already acting takes none.
            if (!held->isShown() && style.spentKeepTurns) wait += hop.stagger;
            if (!held->isShown() || held->isActing()) continue;
            if (bounce) TapEffect(held, style.bounceAtOnce ? 0 : wait);
            held->run(sequence(delay(wait), jumpBy(hop.seconds, {}, hop.height)));
            wait += hop.stagger;
        }
    };
}

Hook springUp(float stagger) {
    return [=](Station& container) {
        const float own = container.slot().scale;
        standStill(container);
        container.setScale(0);
        container.run(sequence(delay(stagger * static_cast<float>(container.getIndex())),
                               scaleTo(0.1f, 1.2f * own, 0.8f * own), scaleTo(0.1f, 0.8f * own, 1.2f * own),
                               scaleTo(0.1f, own)));
    };
}

void popFromNothing(engine::Node& piece, float wait, float height, float own, bool hopsAtOnce) {
    piece.setScale(0);
    piece.run(sequence(delay(wait), scaleTo(0.1f, 0.8f * own, 1.2f * own), scaleTo(0.1f, 1.2f * own, 0.8f * own),
                       scaleTo(0.1f, own)));
    // The hop is an action apart from the growth, so it can start at once while the growth still
    // waits.
    piece.run(sequence(delay(hopsAtOnce ? 0 : wait), jumpBy(0.2f, {}, height)));
}

Hook popUp(const PopUp& popUp) {
    return [=](Station& portion) {
        const float own = portion.slot().scale;
        const float wait = popUp.stagger * static_cast<float>(portion.getIndex());
        standStill(portion);
        popFromNothing(portion, wait, popUp.height, own, popUp.hopsAtOnce);
        auto* holder = dynamic_cast<Station*>(portion.parent());
        if (holder && !holder->isActing() && popUp.holderSeconds > 0) {
            squash(*holder, {{0.8f, 1.2f}, {1.2f, 0.8f}}, popUp.holderSeconds);
        }
    };
}

Hook twistIn(int layer, Hook landing) {
    return [layer, landing = std::move(landing)](Station& slot) {
        if (landing) {
            landing(slot);
        } else {
            TapEffect(&slot);
        }
        for (Part* part : slot.parts(layer)) {
            // The turns are absolute and end at 0, whatever angle the part had before.
            part->run(sequence(rotateTo(0.1f, -25), rotateTo(0.1f, 20), rotateTo(0.1f, 0)));
        }
    };
}

Hook settleInTurn(float stagger, float seconds) {
    return [=](Station& container) {
        const float own = container.slot().scale;
        standStill(container);
        container.run(sequence(delay(stagger * static_cast<float>(container.getIndex())),
                               squashing(own, {{0.8f, 1.2f}, {1.2f, 0.8f}}, seconds)));
    };
}

Hook popInTurn(float stagger, float seconds) {
    return [settle = settleInTurn(stagger, seconds)](Station& container) {
        settle(container);
        // This must follow `settle`, which puts the scale back to the slot's. The container then
        // stays unseen until its turn, and its first squash grows it from nothing.
        container.setScale(0);
    };
}

Hook withPart(Hook landing, const char* part, const Entrance& entrance) {
    return [=](Station& slot) {
        // The landing is called unchecked, so it has to be a set hook. It goes first, and the part
        // then makes its own entrance on top of it.
        landing(slot);
        enter({&slot.part(part)}, forSlot(entrance, slot));
    };
}

Hook withParts(Hook landing, const char* name, const Entrance& entrance) {
    return [=](Station& slot) {
        landing(slot);
        enter(slot.parts(std::string_view(name)), forSlot(entrance, slot));
    };
}

void splash(Station& pot, float seconds, const Splashes& splashes) {
    if (seconds < splashes.shortest) return;
    // The bubbles are made after this function has returned, so the settings are copied; the pot
    // runs the action itself and can be held by reference.
    const auto bubble = [&pot, splashes] {
        const Vec2 at = splashes.from + Vec2{lookFloat(0, splashes.span.x), lookFloat(0, splashes.span.y)};
        MSSprite* burst = createTPSprite(&pot, "CmnFryBubble1.png", at, splashes.z);
        burst->setColor(splashes.tint);
        burst->setScale(splashes.smallest + lookFloat(0, splashes.spread));
        burst->run(sequence(decor::frames("CmnFryBubble%d.png", 1, 15, splashes.frame), removeSelf()));
    };
    const float bubbling = seconds - splashes.stopBefore;
    if (bubbling < splashes.every) return;
    // The first bubble comes after one interval. With 3 seconds, stopBefore 0.5 and every 0.25
    // there are 10; the small addition keeps a quotient just under 10 from being cut to 9.
    pot.run(repeat(sequence(delay(splashes.every), call(bubble)),
                   static_cast<std::uint32_t>(bubbling / splashes.every + 1e-3f)));
}

void wobble(Station& station, const Wobble& wobble) {
    const float own = station.slot().scale;
    const auto to = [own, &wobble](Vec2 scale) { return scaleTo(wobble.step, own * scale.x, own * scale.y); };
    // The throbbing runs under its own tag beside this sequence, which would otherwise never get
    // past it. The inner call copies the settings because it runs later, while `to` is used only
    // while the sequence is being built.
    station.run(sequence(delay(wobble.from), to({0.8f, 1.2f}), to({1.2f, 0.8f}), call([&station, own, wobble] {
                             const Vec2 stretched{own * wobble.stretch.x, own * wobble.stretch.y};
                             station.run(forever(scaleTo(wobble.throbStep, stretched.x, stretched.y),
                                                 scaleTo(wobble.throbStep, own)),
                                         kPulseAction);
                         }),
                         delay(wobble.throbbing), call([&station, own] {
                             station.stopAction(kPulseAction);
                             // The throb stops at any size, so the scale is reset before the
                             // closing squashes, which mirror the opening ones.
                             station.setScale(own);
                         }),
                         to({1.2f, 0.8f}), to({0.8f, 1.2f}), to({1, 1})));
}

}  // namespace anim
