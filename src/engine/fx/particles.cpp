/*
 * Makes, ages and draws the particles of one emitter. `update` only advances the clock and, once
 * the last particle must be gone, unschedules the node. `draw` does the rest: it makes the
 * particles that fell due since the previous drawing, drops the expired ones and computes each
 * place, size and colour afresh from the values fixed at birth, the style and the age. Births and
 * emission limits are times on that one clock, so a drawing after a pause catches up by itself.
 */
#include "engine/fx/particles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/gfx/frame_cache.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite.h"
#include "engine/io/missing.h"
#include "engine/io/plist.h"

namespace engine {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr float kMostParticles = 2000;
// An emitter that went further than this between two drawings was put there, and leaves no trail on the way.
constexpr float kLongestStride = 200;
constexpr float kSwayDegreesPerSecond = 150;

constexpr std::uint64_t kSparkSeed = 1;

// One generator serves all emitters, so what one of them takes shifts the numbers that the next
// one gets.
Random& sparkRandom() {
    static Random random(kSparkSeed);
    return random;
}

float vary(Varied varied) {
    return varied.value + varied.variance * sparkRandom().real(-1, 1);
}

// The list must not be empty, since a remainder by 0 is undefined. `emitUpToNow` returns early
// without frames, and `parse` refuses an empty colour list.
std::size_t anyIndex(const auto& items) {
    return sparkRandom().bits() % items.size();
}

ParticleStyle loadStyle(std::string_view file) {
    static std::map<std::string, ParticleStyle, std::less<>> loaded;
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
    try {
        // The caller gets a copy, which it may change without touching other emitters. A failed
        // file is not kept, so the next emitter of that name tries it again.
        return loaded.emplace(file, ParticleStyle::parse(Plist::load(file))).first->second;
    } catch (const std::runtime_error&) {
        reportMissing("particles", file);
        return {};
    }
}

// The way flown after `age` seconds, in closed form, so a particle needs no stepping.
Vec2 flight(const ParticleStyle& style, Vec2 velocity, float age) {
    // The formula below divides by the drag. Without drag, velocity (0, 100) and gravity (0, -50)
    // lead to (0, 200 - 100) = (0, 100) after 2 seconds.
    if (style.drag <= 0) return velocity * age + style.gravity * (age * age / 2);
    const Vec2 terminal = style.gravity / style.drag;
    return terminal * age + (velocity - terminal) * ((1 - std::exp(-style.drag * age)) / style.drag);
}

// With a length of 0.4, progress 0.2 gives 0.5. A length of 0 gives 1 from the start and is never
// divided by.
float ramp(float progress, float length) {
    return progress < length ? progress / length : 1;
}

// `Affine::translation(by) * affine` and `affine * Affine::translation(by)`, without the products by one and nothing
// that leave the rest as it is.
Affine movedBy(const Affine& affine, Vec2 by) {
    return {affine.a, affine.b, affine.c, affine.d, affine.tx + by.x, affine.ty + by.y};
}

Affine shiftedBy(const Affine& affine, Vec2 by) {
    return {affine.a,
            affine.b,
            affine.c,
            affine.d,
            affine.a * by.x + affine.c * by.y + affine.tx,
            affine.b * by.x + affine.d * by.y + affine.ty};
}

}  // namespace

void restartParticleRandomness() {
    sparkRandom() = Random(kSparkSeed);
}

ParticleSystem::ParticleSystem(std::string_view file) : file_(file), style_(loadStyle(file)) {
    for (const std::string& picture : style_.pictures) frames_.push_back(frameNamed(picture));
    restart();
    // Must follow `restart`, which sets the next birth to now. With a life of 2 give or take 0.5,
    // births begin at -2.5, so the first drawing finds a full flow; a later restart begins empty.
    if (style_.warm) nextBirth_ = -longestLife();
}

void ParticleSystem::restart() {
    startedAt_ = nextBirth_ = clock_;
    stoppedAt_ = kNever;
    // `update` unschedules itself when all is over, so a restart has to schedule it again.
    scheduleUpdate();
}

void ParticleSystem::stop() {
    // The earliest stop counts: a second call does not prolong the emission.
    stoppedAt_ = std::min(stoppedAt_, clock_);
}

void ParticleSystem::setTexture(std::string_view picture) {
    frames_ = {frameNamed(picture)};
    pickedBeside_ = false;
}

// The pictures are drawn from the page of the nearest picture that the emitter hangs on, where that page carries copies
// of them: steam drawn between a pan and its lid then joins their batch.
void ParticleSystem::pickPicturesBeside() {
    // Set before the search, so it runs once even when no sprite is found; only `setTexture` asks
    // for another.
    pickedBeside_ = true;
    for (const Node* holder = parent(); holder; holder = holder->parent()) {
        const auto* sprite = dynamic_cast<const Sprite*>(holder);
        if (!sprite) continue;
        for (SpriteFrame& frame : frames_) {
            if (auto copy = findCopyBeside(frame.name, sprite->pictureName())) frame = std::move(*copy);
        }
        return;
    }
}

double ParticleSystem::emissionEnd() const {
    if (frames_.empty()) return startedAt_;
    return std::min(stoppedAt_, style_.duration > 0 ? startedAt_ + style_.duration : kNever);
}

void ParticleSystem::update(float seconds) {
    clock_ += seconds;
    // The last birth may be as late as the end of emission and live the longest life: duration 3
    // and life 1 give or take 0.5 keep the node going until 4.5 seconds after the start.
    if (clock_ < emissionEnd() + longestLife()) return;
    unscheduleUpdate();
    // One that was stopped at once is waiting for its restart.
    if (autoRemove_ && stoppedAt_ > startedAt_) removeFromParent();
}

float ParticleSystem::emissionSpan() const {
    return style_.duration > 0 ? std::min(style_.duration, style_.life.value) : style_.life.value;
}

float ParticleSystem::emissionRate() const {
    return std::min(style_.count, kMostParticles) / emissionSpan();
}

void ParticleSystem::emitUpToNow(Vec2 origin) {
    const double end = std::min(clock_, emissionEnd());
    // A count below 1 must return here, because the next line divides by it.
    if (style_.count < 1 || frames_.empty() || emissionEnd() <= startedAt_) return;
    const double gap = emissionSpan() / std::min(style_.count, kMostParticles);
    // Requiring the clock to have moved also keeps the division by the time between drawings away
    // from 0.
    const bool travelled = drawnBefore_ && clock_ > drawnAt_ && origin.distanceTo(drawnOrigin_) < kLongestStride;
    // Births older than the longest life would be dead already, so they are skipped, which bounds
    // the work after a long pause. `nextBirth_` outlives the call and keeps the spacing even: with
    // a gap of 0.1, a drawing at 1.05 makes the birth of 1.0 and leaves 1.1 for the next.
    for (nextBirth_ = std::max(nextBirth_, clock_ - longestLife()); nextBirth_ < end; nextBirth_ += gap) {
        // Drawn at 1.0 and again at 1.1, a birth at 1.075 lies a quarter of the way back to the
        // previous origin. Births before the previous drawing stay at that origin.
        const double back = travelled ? std::min((clock_ - nextBirth_) / (clock_ - drawnAt_), 1.0) : 0;
        particles_.push_back(newParticle(nextBirth_, origin + (drawnOrigin_ - origin) * static_cast<float>(back)));
    }
}

ParticleSystem::Particle ParticleSystem::newParticle(double birth, Vec2 origin) const {
    const float angle = radians(vary(style_.angle));
    return {.birth = birth,
            .life = vary(style_.life),
            .origin = origin,
            .start = {vary({style_.offset.x, style_.area.x}), vary({style_.offset.y, style_.area.y})},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * vary(style_.speed),
            .size = vary(style_.size),
            .spin = vary({0, style_.spin}),
            .phase = vary({0, 180}),
            .color = style_.colors[anyIndex(style_.colors)],
            .picture = anyIndex(frames_)};
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    if (!pickedBeside_) pickPicturesBeside();
    const Vec2 origin = toWorld.apply(Vec2{});
    // `emitUpToNow` needs the time and origin of the previous drawing, so these are overwritten
    // only after it.
    emitUpToNow(origin);
    drawnBefore_ = true;
    drawnAt_ = clock_;
    drawnOrigin_ = origin;
    std::erase_if(particles_, [this](const Particle& particle) { return clock_ - particle.birth >= particle.life; });
    // Every particle takes the emitter's colour and depth.
    const Paint paint = paintOf(*this);
    for (const Particle& particle : particles_) {
        // A free particle keeps the world origin of its birth but follows the emitter's present
        // rotation and scale.
        drawParticle(particle, renderer, style_.grouped ? toWorld : movedBy(toWorld, particle.origin - origin), paint);
    }
}

void ParticleSystem::drawParticle(const Particle& particle, Renderer& renderer, const Affine& toWorld,
                                  Paint paint) const {
    // `setTexture` may have left fewer frames than there were when the particle picked its index.
    const SpriteFrame& frame = frames_[particle.picture % frames_.size()];
    if (!frame.texture) return;
    const auto age = static_cast<float>(clock_ - particle.birth);
    const float progress = age / particle.life;

    Vec2 place = particle.start + flight(style_, particle.velocity, age);
    // Most particles do not sway, and a sway of nothing moves none.
    if (style_.sway != 0) {
        // The sway grows over the first second, so a particle does not jump aside at birth.
        place.x += style_.sway * std::min(age, 1.0F) * std::sin(radians(particle.phase + kSwayDegreesPerSecond * age));
    }
    // Size 16 and grow 2 make 24 points at half life; a frame 48 wide is then scaled by 0.5.
    const float scale = particle.size * std::lerp(1.0F, style_.grow, progress) / frame.size.width;
    // The cosine squeezes the height through 0 to its mirror image: flutter 2 turns 360 degrees a
    // second, which is edge-on twice.
    const float turned = style_.flutter > 0 ? std::cos(radians(3 * particle.phase + 180 * style_.flutter * age)) : 1;
    const float rotation = style_.spin > 0 ? particle.phase + particle.spin * age : 0;

    Color color = particle.color;
    const float alpha = style_.opacity * ramp(progress, style_.fadeIn) * ramp(1 - progress, style_.fadeOut);
    // The clamp keeps the product within a byte, as the opacity may be set above 1.
    color.a = static_cast<std::uint8_t>(255 * std::clamp(alpha, 0.0F, 1.0F));
    paint.color = modulate(paint.color, color);
    paint.blend = style_.additive ? Blend::Additive : Blend::Normal;
    const Affine placement = Affine::placement(place, rotation, {scale, scale * turned});
    renderer.drawFrame(frame, shiftedBy(toWorld * placement, -frame.size.center()), paint);
}

}  // namespace engine
