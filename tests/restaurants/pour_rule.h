// One rule for every pour, looked at frame by frame: what pours (a jug, a bowl lifted off its mortar, or the glass held
// up under a tap that stays put) hangs over the glass that it fills and in front of no other station, a full glass, an
// empty one or a plate; it stays on the screen and below the ledge, where the customers' order cards stand; its stream
// ends in the glass's liquid; and no cook timer covers that liquid as it rises.
#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <ranges>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/format.h"
#include "playtest/driver.h"
#include "restaurants/kit/cook_timer.h"
#include "restaurants/kit/fill.h"
#include "restaurants/kit/juice_corner.h"
#include "restaurants/kit/kitchen.h"
#include "widgets/screen.h"

namespace pour_rule {

// A liquid counts as rising between these levels; the ends are the frames where it starts and stops.
inline constexpr float kLowest = 0.05f;
inline constexpr float kHighest = 0.95f;
// The stream's splash may show a little over the surface it lands on.
inline constexpr float kSplash = 6;
// Customers and their order cards stand above the counter's ledge, whose top is this high.
inline constexpr float kLedgeTop = 402;
// Two drawn pictures may touch by this much, the edge of a shadow or of an outline's antialiasing.
inline constexpr float kBrush = 2;
// A cook timer's dial may touch the box of a liquid by this much: the soft rim of the dial against the corner of a box
// that is wider than a tapering cup.
inline constexpr float kDialRim = 4;

// The streams of a station: a machine's own, or those of a part of it that pours, a bowl that lifts off its mortar or a
// small jug that stands over a glass.
inline Parts streamsOf(const Station& station) {
    Parts found = station.group().kind() == StationKind::Machine ? station.parts(kStreamPart) : Parts{};
    for (const Part* part : station.parts()) std::ranges::copy(part->parts(kStreamPart), std::back_inserter(found));
    return found;
}

// The machines that pour, and the glasses that have a small jug of their own; a bowl with a ladle of its own over it
// pours without moving.
inline std::vector<Station*> jugs(const Kitchen& kitchen) {
    std::vector<Station*> found;
    for (const auto& group : kitchen.groups()) {
        for (Station* station : group->stations()) {
            const bool machine = group->kind() == StationKind::Machine;
            if (!station->isLocked() && (machine || group->kind() == StationKind::Container) &&
                !streamsOf(*station).empty())
                found.push_back(station);
        }
    }
    return found;
}

// What is drawn of a picture, upright, on the screen.
inline engine::Rect drawnBox(const engine::Sprite& picture) {
    return picture.toWorld().apply(picture.frame().trimmed);
}

// A picture turned as it stands now: its corners on the screen, in order around it.
inline std::array<engine::Vec2, 4> cornersOf(const engine::Sprite& picture) {
    const engine::Rect shape = picture.frame().trimmed;
    const engine::Affine toWorld = picture.toWorld();
    return {toWorld.apply(shape.origin), toWorld.apply(engine::Vec2{shape.right(), shape.bottom()}),
            toWorld.apply(engine::Vec2{shape.right(), shape.top()}),
            toWorld.apply(engine::Vec2{shape.left(), shape.top()})};
}

// How far a turned picture reaches into an upright box: the least overlap of the two along the axes that could part
// them, or 0 where one does.
inline float depthInto(const std::array<engine::Vec2, 4>& corners, const engine::Rect& box) {
    using engine::Vec2;
    const std::array<Vec2, 4> boxCorners{box.origin, Vec2{box.right(), box.bottom()}, Vec2{box.right(), box.top()},
                                         Vec2{box.left(), box.top()}};
    const Vec2 along = corners[1] - corners[0];
    const Vec2 across = corners[3] - corners[0];
    float depth = std::numeric_limits<float>::max();
    for (const Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}, along / along.length(), across / across.length()}) {
        const auto span = [&](const std::array<Vec2, 4>& points) {
            const auto [low, high] = std::ranges::minmax(
                points | std::views::transform([&](Vec2 p) { return p.x * axis.x + p.y * axis.y; }));
            return std::pair{low, high};
        };
        const auto [low, high] = span(corners);
        const auto [boxLow, boxHigh] = span(boxCorners);
        depth = std::min(depth, std::min(high, boxHigh) - std::max(low, boxLow));
    }
    return std::max(depth, 0.f);
}

// How far a round picture, a cook timer's dial, reaches into an upright box.
inline float roundDepthInto(const engine::Rect& round, const engine::Rect& box) {
    const engine::Vec2 centre = round.center();
    const engine::Vec2 nearest{std::clamp(centre.x, box.left(), box.right()),
                               std::clamp(centre.y, box.bottom(), box.top())};
    return std::max(std::min(round.size.width, round.size.height) / 2 - centre.distanceTo(nearest), 0.f);
}

inline std::string pointsOf(const engine::Rect& box) {
    return engine::format("%.0f %.0f %.0f %.0f", box.left(), box.bottom(), box.right(), box.top());
}

// The liquid that shows in a glass, or null.
inline const Fill* liquidIn(const Station& glass) {
    const Fill* found = nullptr;
    const_cast<Station&>(glass).walk([&](engine::Node& node) {
        const auto* fill = playtest::as<Fill>(node);
        if (fill && playtest::isOnShow(*fill) && (!found || fill->level() < found->level())) found = fill;
    });
    return found;
}

// A liquid on show that stands in no station and whose vessel's drawn box holds that point.
inline const Fill* looseLiquidAt(const Kitchen& kitchen, engine::Vec2 point) {
    const Fill* found = nullptr;
    kitchen.playLayer().walk([&](engine::Node& node) {
        const auto* fill = playtest::as<Fill>(node);
        const auto* vessel = fill ? dynamic_cast<const engine::Sprite*>(fill->parent()) : nullptr;
        if (fill && vessel && !fill->ancestor<Station>() && playtest::isOnShow(*fill) &&
            drawnBox(*vessel).contains(point))
            found = fill;
    });
    return found;
}

// The station whose drawn box holds that point, other than the one that pours.
inline const Station* stationAt(const Kitchen& kitchen, engine::Vec2 point, const Station& jug, bool jugPours) {
    const Station* found = nullptr;
    for (const auto& group : kitchen.groups()) {
        for (const Station* station : group->stations()) {
            if ((station != &jug || !jugPours) && playtest::isOnShow(*station) && station->worldBox().contains(point))
                found = station;
        }
    }
    return found;
}

// Where each node on show comes in the drawing, first drawn first.
inline std::unordered_map<const engine::Node*, std::size_t> drawingOrder() {
    std::unordered_map<const engine::Node*, std::size_t> order;
    for (const engine::Node* node : playtest::nodesOnShow()) order.emplace(node, order.size());
    return order;
}

// What breaks the rule in the frame that was drawn last, a line for each fault; the jugs are those of `jugs`.
inline std::vector<std::string> faultsOfThisFrame(const Kitchen& kitchen, const std::vector<Station*>& pourers) {
    using engine::Rect;
    using engine::Vec2;
    std::vector<std::string> faults;
    std::unordered_map<const engine::Node*, std::size_t> drawn;
    const Rect screen{{0, 0}, {IPAD_WIDTH, kDesignSize.height + HeightAdjust}};
    for (const Station* jug : pourers) {
        for (const Part* stream : streamsOf(*jug)) {
            const auto* pourer = dynamic_cast<const engine::Sprite*>(stream->parent());
            if (!pourer || !playtest::isOnShow(*stream)) continue;
            const std::string name = jug->pictureName();
            const Rect streamBox = stream->worldBox();
            const Vec2 streamEnd{streamBox.center().x, streamBox.bottom()};
            // A machine may pour into a glass that it holds itself, one of its parts that may stand beyond its box.
            const Station* filling = stationAt(kitchen, streamEnd, *jug, pourer == jug);
            const auto holdsTheEnd = [&](const Part* part) {
                return part != stream && playtest::isOnShow(*part) && part->worldBox().contains(streamEnd);
            };
            if (!filling && (jug->worldBox().contains(streamEnd) || std::ranges::any_of(jug->parts(), holdsTheEnd)))
                filling = jug;
            // Or into a glass of its own that stands beside it, which is no station.
            const Fill* ownGlass = filling ? nullptr : looseLiquidAt(kitchen, streamEnd);
            if (ownGlass) filling = jug;
            if (!filling) {
                faults.push_back("the stream of " + name + " ends in no glass, at " + pointsOf(streamBox));
                continue;
            }

            // What moves to pour: the jug or the part of it that lifts, or a glass held up under a tap.
            std::vector<const engine::Sprite*> moving;
            if (filling->position().distanceTo(filling->slot().at) > 0.5f) moving.push_back(filling);
            if (pourer != jug || jug->position().distanceTo(jug->slot().at) > 0.5f || std::abs(jug->rotation()) > 0.5f)
                moving.push_back(pourer);
            if (!moving.empty() && drawn.empty()) drawn = drawingOrder();
            for (const engine::Sprite* mover : moving) {
                const std::array<Vec2, 4> corners = cornersOf(*mover);
                for (const Vec2 corner : corners) {
                    if (corner.x < screen.left() - kBrush || corner.x > screen.right() + kBrush ||
                        corner.y < screen.bottom() - kBrush || corner.y > kLedgeTop + kBrush) {
                        faults.push_back(mover->pictureName() + " passes the screen or rises into the ledge, to " +
                                         engine::format("%.0f, %.0f", corner.x, corner.y));
                        break;
                    }
                }
                for (const auto& group : kitchen.groups()) {
                    for (const Station* other : group->stations()) {
                        if (other == jug || other == filling || other->isLocked() || !playtest::isOnShow(*other))
                            continue;
                        // A piece on its way somewhere, and a machine that a glass's own small jug stands before,
                        // which no tap starts.
                        if (group->kind() == StationKind::Stock && other->isActing()) continue;
                        if (pourer != jug && group->kind() == StationKind::Machine &&
                            group->plan(*other, false).action == TapPlan::Nothing)
                            continue;
                        // What stands in front of it is not hidden by it.
                        if (drawn[other] > drawn[mover]) continue;
                        const Rect box = drawnBox(*other);
                        const float depth = depthInto(corners, box);
                        if (depth > kBrush)
                            faults.push_back(mover->pictureName() + " pouring into " + filling->pictureName() +
                                             " covers " + other->pictureName() + " at " + pointsOf(box) + " by " +
                                             engine::format("%.0f", depth));
                    }
                }
            }

            // The stream ends in the liquid, and no timer covers what has risen of it.
            const Fill* liquid = ownGlass ? ownGlass : liquidIn(*filling);
            if (!liquid || liquid->level() < kLowest || liquid->level() > kHighest) continue;
            const Rect full = drawnBox(*liquid);
            const float surface = full.top() - (1 - liquid->level()) * full.size.height;
            if (streamEnd.x < full.left() || streamEnd.x > full.right() || streamEnd.y > surface + kSplash ||
                streamEnd.y < full.bottom() - kSplash)
                faults.push_back("the stream of " + name + " ends at " +
                                 engine::format("%.0f, %.0f", streamEnd.x, streamEnd.y) + ", out of the liquid at " +
                                 pointsOf(full) + engine::format(" up to %.0f", surface));
            const Rect risen{full.origin, {full.size.width, surface - full.bottom()}};
            for (const auto& group : kitchen.groups()) {
                for (const Station* station : group->stations()) {
                    const CookTimer* timer = station->runningTimer();
                    if (!timer || !playtest::isOnShow(*timer)) continue;
                    const float depth = roundDepthInto(drawnBox(*timer), risen);
                    if (depth > kDialRim)
                        faults.push_back("the timer of " + station->pictureName() + " at " +
                                         pointsOf(drawnBox(*timer)) + " covers the liquid rising in " +
                                         filling->pictureName() + " by " + engine::format("%.0f", depth));
                }
            }
        }
    }
    return faults;
}

}  // namespace pour_rule
