#include "engine/gfx/progress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "engine/gfx/frame_cache.h"
#include "engine/gfx/renderer.h"

namespace engine {
namespace {

// A polygon of a few corners, kept in place, as a timer's sweep is cut anew each frame. A cut by a line keeps the
// corners on its side and adds one where each edge crosses it: a convex polygon gains at most one, and even corners
// that rounding puts on alternate sides add no more than half their number, so the box's four become at most nine.
struct Polygon {
    static constexpr std::size_t kMostCorners = 9;

    std::array<Vec2, kMostCorners> corners;
    std::size_t count = 0;

    std::size_t size() const { return count; }
    Vec2 operator[](std::size_t index) const { return corners[index]; }
    void push_back(Vec2 corner) { corners[count++] = corner; }
};

// The part of a convex polygon that lies clockwise of the hand from `hub` at `angle` (clockwise from twelve o'clock).
Polygon clockwiseOf(const Polygon& polygon, Vec2 hub, float angle) {
    const Vec2 normal{std::cos(angle), -std::sin(angle)};
    const auto distance = [&](Vec2 point) { return (point.x - hub.x) * normal.x + (point.y - hub.y) * normal.y; };
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index];
        const Vec2 to = polygon[(index + 1) % polygon.size()];
        const float here = distance(from);
        const float there = distance(to);
        if (here >= 0) kept.push_back(from);
        if ((here >= 0) != (there >= 0)) kept.push_back(from + (to - from) * (here / (here - there)));
    }
    return kept;
}

class ProgressMotion : public TimedMotion<ProgressMotion> {
public:
    ProgressMotion(float seconds, std::optional<float> from, float to) : TimedMotion(seconds), given_(from), to_(to) {}

    void start(Run& run) override {
        bar_ = dynamic_cast<Progress*>(&run.target);
        if (bar_) from_ = given_.value_or(bar_->percentage());
    }

    void seek(Run&, double seconds) override {
        const float share = duration() > 0 ? static_cast<float>(seconds / duration()) : 1;
        if (bar_) bar_->setPercentage(std::lerp(from_, to_, share));
    }

private:
    Progress* bar_ = nullptr;
    std::optional<float> given_;
    float from_ = 0;
    float to_;
};

}  // namespace

Progress::Progress(std::string_view picture, Kind kind) : Progress(frameNamed(picture), kind) {}

Progress::Progress(SpriteFrame frame, Kind kind) : Sprite(std::move(frame)), kind_(kind) {}

void Progress::setPercentage(float percentage) {
    // Written so that the NaN of "0 out of 0" shows as empty.
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void Progress::setBar(Vec2 midpoint, Vec2 changeRate) {
    kind_ = Kind::Bar;
    midpoint_ = midpoint;
    changeRate_ = changeRate;
}

void Progress::drawPicture(Renderer& renderer, const Affine& toWorld, const Paint& paint) const {
    const Affine stretch{.a = width() / frame().size.width, .d = height() / frame().size.height};
    if (kind_ == Kind::Bar) {
        drawBar(renderer, toWorld * stretch, paint);
    } else if (percentage_ > 0) {
        drawSweep(renderer, toWorld * stretch, paint);
    }
}

void Progress::drawBar(Renderer& renderer, const Affine& toWorld, const Paint& paint) const {
    const auto shown = [&](float rate) { return std::clamp(1 - rate * (1 - percentage_ / 100), 0.f, 1.f); };
    const auto start = [](float midpoint, float share) { return std::clamp(midpoint - share / 2, 0.f, 1 - share); };
    const Vec2 share{shown(changeRate_.x), shown(changeRate_.y)};
    const Size canvas = frame().size;
    const Rect part{{start(midpoint_.x, share.x) * canvas.width, start(midpoint_.y, share.y) * canvas.height},
                    {share.x * canvas.width, share.y * canvas.height}};
    renderer.drawFramePart(frame(), part, part, toWorld, paint);
}

void Progress::drawSweep(Renderer& renderer, const Affine& toWorld, const Paint& paint) const {
    const Rect& ink = frame().trimmed;
    Polygon whole;
    for (const Vec2 corner :
         {ink.origin, Vec2{ink.right(), ink.bottom()}, Vec2{ink.right(), ink.top()}, Vec2{ink.left(), ink.top()}}) {
        whole.push_back(corner);
    }
    const Vec2 hub{midpoint_.x * frame().size.width, midpoint_.y * frame().size.height};
    const float sweep = percentage_ / 100 * 2 * kPi;
    const float first = reversed_ ? -sweep : 0;

    // Each half of the sweep spans at most half a turn, so it is convex.
    std::array<Vertex, 2 * 3 * (Polygon::kMostCorners - 2)> triangles;
    std::size_t count = 0;
    for (const float from : {first, first + sweep / 2}) {
        const Polygon wedge = clockwiseOf(clockwiseOf(whole, hub, from), hub, from + sweep / 2 + kPi);
        for (std::size_t index = 2; index < wedge.size(); ++index) {
            for (const Vec2 corner : {wedge[0], wedge[index - 1], wedge[index]}) {
                triangles[count++] = {corner, frame().uvAt(corner)};
            }
        }
    }
    renderer.drawTriangles(frame().texture, std::span(triangles).first(count), toWorld, paint);
}

Action progressTo(float seconds, float percentage) {
    return Action(std::make_unique<ProgressMotion>(seconds, std::nullopt, percentage));
}

Action progressFromTo(float seconds, float from, float to) {
    return Action(std::make_unique<ProgressMotion>(seconds, from, to));
}

}  // namespace engine
