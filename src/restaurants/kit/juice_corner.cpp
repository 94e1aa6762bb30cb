#include "restaurants/kit/juice_corner.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>

#include "restaurants/kit/animations.h"
#include "restaurants/kit/cook_timer.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/kitchen.h"
#include "restaurants/kit/station_group.h"

using namespace engine;

namespace {

// The stream ends this share of the liquid's height below the top edge of its surface, in the liquid.
constexpr float kSurfaceDepth = 0.08f;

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

// How far a rocking jug stands from where it came to pour, from 0 to 1 and back in each `seconds`.
float rockShare(const Spout::Rock& rock, float elapsed) {
    const float within = std::fmod(elapsed, 2 * rock.seconds) / rock.seconds;
    return within <= 1 ? within : 2 - within;
}

// Shows the stream for `seconds` after `wait`, shortening as the liquid under it rises from empty to full. From a jug
// that rocks it hangs straight down from where the spout stands now, down to the liquid.
Action runStream(const Pourer& jug, const Spout& spout, const Mouth& mouth, float wait, float seconds, bool rocks) {
    const float empty = streamScale(jug, spout, mouth, 0);
    const float full = streamScale(jug, spout, mouth, 1);
    Part& stream = jug.stream();
    PartHolder* pourer = &jug.node;
    const float atSpot = placed(*pourer, pouringSpot(jug, spout, mouth), spout.tip, jug.scale).apply(spout.at).y;
    const float perPoint = 1 / (stream.height() * jug.scale);
    Action shorten = tween(seconds, [=](Node& node, float done) {
        float lengthened = 0;
        if (rocks) {
            const float spoutNow = placed(*pourer, pourer->position(), pourer->rotation(), jug.scale).apply(spout.at).y;
            lengthened = (spoutNow - atSpot) * perPoint;
            node.setRotation(-pourer->rotation());
        }
        node.setScale(1, empty + (full - empty) * done + lengthened);
    });
    return sequence(delay(wait), call([&stream, empty] { stream.setScale(1, empty); }), engine::show(),
                    std::move(shorten));
}

// Holds the jug where it came to pour for `seconds`, rocking there if its spout says so.
Action holdOver(const Spout& spout, Vec2 spot, float seconds, bool rocks) {
    if (!rocks) return delay(seconds);
    const Spout::Rock rock = spout.rock;
    const float back = spout.tip < 0 ? rock.turn : -rock.turn;
    return tween(seconds, [=](Node& node, float done) {
        const float share = rockShare(rock, done * seconds);
        node.setPosition(spot + Vec2{0, rock.lift * share});
        node.setRotation(spout.tip + back * share);
    });
}

// A move of that many seconds that runs `change` on its first frame that moves, together with the move: a frame that
// starts the move where the step before it ended, or a mere rounding past it, still shows what stood there, and so
// keeps its depths.
constexpr float kUnderAMove = 1e-3f;

Action asItMoves(float seconds, Action move, std::function<void()> change) {
    auto changed = std::make_shared<bool>(false);
    return together(std::move(move), tween(seconds, [seconds, change = std::move(change), changed](Node&, float done) {
                        if ((done * seconds >= kUnderAMove || done >= 1) && !std::exchange(*changed, true)) change();
                    }));
}

float swingSeconds(const Spout& spout, float seconds, std::size_t glasses) {
    const float wanted = spout.swingShare > 0 ? spout.swingShare * seconds : spout.swing;
    return std::min(wanted, seconds / static_cast<float>(3 * glasses + 1));
}

// The order in which the glasses fill: the back row first. One that is not set out yet, at scale 0, is filled where it
// stands.
std::vector<Station*> pouringOrder(const Station& machine, const Spout& spout, const std::vector<Station*>& glasses) {
    std::vector<Station*> order;
    std::ranges::copy_if(glasses, std::back_inserter(order), [](const Station* glass) { return glass->scaleX() > 0; });
    const Vec2 home = machine.slot().at;
    std::ranges::stable_sort(order, [&](const Station* one, const Station* other) {
        if (one->slot().at.y != other->slot().at.y) return one->slot().at.y > other->slot().at.y;
        return spout.farEndFirst && one->slot().at.distanceTo(home) > other->slot().at.distanceTo(home);
    });
    return order;
}

// These glasses fill over `seconds` after `wait`: the jug pours into each in turn, the back row first. Returns when
// its stream first shows, or nothing when it pours into none.
std::optional<float> pourInTurn(Station& machine, const Spout& spout, int layer, const std::vector<Station*>& glasses,
                                float wait, float seconds) {
    const std::vector<Station*> order = pouringOrder(machine, spout, glasses);
    if (order.empty()) return std::nullopt;
    const Pourer jug = pourerOf(machine, spout);
    const float rising = spout.rise.lift > 0 ? seconds * spout.rise.share : 0;
    const float risesAt = wait;
    wait += rising;
    seconds -= rising;
    const float swing = swingSeconds(spout, seconds, order.size());
    const float home = spout.swingHome > 0 ? std::min(spout.swingHome, swing) : swing;
    const float hold = (seconds - swing * static_cast<float>(order.size()) - home) / static_cast<float>(order.size());

    // Over the glass it fills, which it must not hide behind, and behind every other glass of the row, full or still to
    // fill, which its body would otherwise hide as it leans in. It rises over the row as it first moves.
    const std::vector<Station*>& row = order.front()->group().stations();
    int over = machine.z();
    for (const Station* glass : row) over = std::max(over, glass->slot().z + 1);
    const int inFront = over + 1;
    Station* const pot = &machine;
    const auto standInFront = [row, pot, over, inFront](const Station* filling) {
        return [row, pot, over, inFront, filling] {
            pot->setZ(over);
            for (Station* glass : row) glass->setZ(glass == filling ? glass->slot().z : inFront);
        };
    };

    std::vector<Action> moves{delay(risesAt)};
    if (rising > 0) {
        moves.push_back(
            asItMoves(rising, moveTo(rising, jug.home + Vec2{0, spout.rise.lift}), [pot, over] { pot->setZ(over); }));
    }
    std::vector<Action> streams{delay(wait)};
    float start = wait;
    for (Station* glass : order) {
        const Mouth mouth = mouthOf(*glass, layer, jug.node);
        const Vec2 spot = pouringSpot(jug, spout, mouth);
        const bool rocks = spout.rock.seconds > 0 && glass != order.front();
        // Each glass goes in front as the jug leaves where it stood, and the one it fills behind as it comes.
        moves.push_back(
            asItMoves(swing, together(moveTo(swing, spot), rotateTo(swing, spout.tip)), standInFront(nullptr)));
        moves.push_back(call(standInFront(glass)));
        moves.push_back(holdOver(spout, spot, hold, rocks));
        streams.push_back(runStream(jug, spout, mouth, swing, hold, rocks));
        streams.push_back(engine::hide());
        // A glass that is not drawn while empty is set out as the jug comes, and waits there until it is filled.
        if (!glass->isVisible()) glass->run(sequence(delay(start), engine::show(), forever(delay(seconds))));
        anim::rise(glass->parts(layer), hold, start + swing);
        start += swing + hold;
    }
    moves.push_back(asItMoves(home, together(moveTo(home, jug.home), rotateTo(home, 0)), standInFront(nullptr)));
    moves.push_back(call([row] {
        for (Station* glass : row) glass->setZ(glass->slot().z);
    }));
    jug.node.run(sequence(std::move(moves)));
    jug.stream().run(sequence(std::move(streams)));
    return wait + swing;
}

// The glasses of a jug whose glasses fill on timers of their own, as they wait for the jug.
struct PourQueue {
    Station* jug = nullptr;
    std::vector<Station*> waiting;
    bool pouring = false;
};

// Those whose timers start together fill in one pour, in turn; one that starts while the jug pours waits for it, and
// then fills in the time that its timer has left.
void pourWaiting(const std::shared_ptr<PourQueue>& queue, const Spout& spout, int layer) {
    std::vector<Station*> glasses;
    float seconds = std::numeric_limits<float>::max();
    for (Station* glass : std::exchange(queue->waiting, {})) {
        if (!glass->getIsBusy() || !glass->runningTimer()) continue;
        glasses.push_back(glass);
        seconds = std::min(seconds, glass->runningTimer()->secondsLeft());
    }
    queue->pouring = !glasses.empty();
    if (!queue->pouring) return;
    pourInTurn(*queue->jug, spout, layer, glasses, 0, seconds);
    queue->jug->kitchen().run(after(seconds, [queue, spout, layer] { pourWaiting(queue, spout, layer); }));
}

// Times the jug's sound as `timing` says, from its onStart. Returns it instead where it sounds with the stream, for the
// pour to play.
const char* timePourSound(Machine& jug, const PourSoundTiming& timing) {
    if (jug.timerPerSlot && jug.soundFor == SoundFor::Start) return nullptr;
    const char* sound = std::exchange(jug.sound, nullptr);
    if (timing.withStream) return sound;
    jug.onStart = [own = jug.onStart, sound, timing](Station& station, float seconds) {
        Kitchen& kitchen = station.kitchen();
        if (timing.playsOut) {
            kitchen.playAfter(sound, timing.wait);
        } else {
            kitchen.run(after(
                timing.wait, [&kitchen, sound, length = seconds - timing.shorter] { kitchen.playFor(sound, length); }));
        }
        if (own) own(station, seconds);
    };
    return nullptr;
}

// A jug that keeps its own path: the kit times its sound and puts it at rest when its run ends.
Machine ownPathJug(Machine jug, const PourSoundTiming& timing) {
    timePourSound(jug, timing);
    jug.onFinish = [own = jug.onFinish](Station& station) {
        anim::restMachine(station);
        if (own) own(station);
    };
    return jug;
}

}  // namespace

Machine pouringJug(StationGroup& glasses, JuiceCorner corner) {
    Machine jug = std::move(corner.jug);
    jug.gives.onto = glasses;
    if (!jug.sound) jug.sound = kPourSound;
    const Spout spout = corner.spout;
    const int layer = jug.gives.layer;
    if (corner.ownPath) return ownPathJug(std::move(jug), corner.soundTiming);
    auto queue = std::make_shared<PourQueue>();

    jug.look.dress = [dress = jug.look.dress, spout, queue](Station& station) {
        if (dress) dress(station);
        PartHolder& pourer = spout.part ? static_cast<PartHolder&>(station.part(spout.part)) : station;
        pourer.addPart(spout.stream, anim::hangingStream(spout.at, spout.tip, kStreamPart));
        queue->jug = &station;
    };
    // A jug that sounds again for each start times its sound itself, by its soundAt and soundShare.
    const char* sound = timePourSound(jug, corner.soundTiming);
    const float soundShare = corner.soundTiming.streamShare;
    if (jug.timerPerSlot) {
        // The glasses whose timers start in one frame are poured into together, from the next.
        jug.onPour = [own = jug.onPour, spout, layer, queue](Station& glass, float seconds) {
            if (own) own(glass, seconds);
            queue->waiting.push_back(&glass);
            if (std::exchange(queue->pouring, true)) return;
            glass.kitchen().run(after(0, [queue, spout, layer] { pourWaiting(queue, spout, layer); }));
        };
    } else {
        jug.onFilling = [spout, layer, share = corner.pourAfter, after = corner.pourAfterSeconds, sound, soundShare](
                            Station& station, const std::vector<Station*>& filling, float seconds) {
            const float pouring = seconds * (1 - share);
            const float shaken = pourWait(pouring, after);
            const auto streamAt =
                pourInTurn(station, spout, layer, filling, seconds * share + shaken, pouring - shaken);
            if (!sound || !streamAt) return;
            const float length = soundShare > 0 ? seconds * soundShare : seconds - *streamAt;
            station.kitchen().playFor(sound, length, *streamAt);
        };
    }
    jug.onFinish = [own = jug.onFinish, part = spout.part, row = &glasses](Station& station) {
        if (part) anim::rest(station.part(part).parts());
        anim::restMachine(station);
        station.setZ(station.slot().z);
        for (Station* glass : row->stations()) glass->setZ(glass->slot().z);
        if (own) own(station);
    };
    return jug;
}
