// An emitter of steam, sparks, confetti and the like, as a particle file describes it. It emits from the start.
//
// Between drawings it only keeps time: particles are made when it is drawn, from random numbers of their own. So it
// costs next to nothing without a window, and never changes what happens in the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fx/particle_style.h"
#include "engine/gfx/paint.h"
#include "engine/gfx/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    // A file is read once in a run. A missing or damaged one is reported and emits nothing.
    explicit ParticleSystem(std::string_view file);

    // Emission. Particles that are under way live on through both calls.
    void restart();
    void stop();
    bool isEmitting() const { return clock_ < emissionEnd(); }
    // Seconds since its emission last started.
    double emittingFor() const { return clock_ - startedAt_; }
    // Removes the node once it has emitted and its last particle is gone.
    void setAutoRemove(bool removes) { autoRemove_ = removes; }

    // Changes to the description. `style()` reaches everything else: angle, gravity, colours, ...
    ParticleStyle& style() { return style_; }
    void setDuration(float seconds) { style_.duration = seconds; }
    int totalParticles() const { return static_cast<int>(style_.count); }
    // How many it makes a second while it emits.
    float emissionRate() const;
    void setTotalParticles(int count) { style_.count = static_cast<float>(count); }
    Vec2 positionVariance() const { return style_.area; }
    void setPositionVariance(Vec2 variance) { style_.area = variance; }
    // Grouped particles move with the emitter; free ones stay behind as a trail.
    void setGrouped(bool grouped) { style_.grouped = grouped; }
    void setTexture(std::string_view picture);

    // As of the last drawing.
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // The particle file it was made from.
    const std::string& file() const { return file_; }

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Particle {
        double birth;
        float life;
        Vec2 origin;  // of the emitter at that moment, in the world
        Vec2 start;
        Vec2 velocity;
        float size;
        float spin;
        float phase;  // degrees
        Color color;
        std::size_t picture;
    };

    double emissionEnd() const;
    // The time over which `count` particles are born.
    float emissionSpan() const;
    float longestLife() const { return style_.life.value + style_.life.variance; }
    void emitUpToNow(Vec2 origin);
    Particle newParticle(double birth, Vec2 origin) const;
    // `paint` is the emitter's.
    void drawParticle(const Particle& particle, Renderer& renderer, const Affine& toWorld, Paint paint) const;
    void pickPicturesBeside();

    std::string file_;
    ParticleStyle style_;
    std::vector<SpriteFrame> frames_;
    std::vector<Particle> particles_;
    double clock_ = 0;
    double startedAt_ = 0;
    double stoppedAt_ = 0;
    double nextBirth_ = 0;
    // Particles born between two drawings are spread along the way the emitter went, which is unknown before the first.
    bool drawnBefore_ = false;
    double drawnAt_ = 0;
    Vec2 drawnOrigin_;
    bool autoRemove_ = false;
    bool pickedBeside_ = false;
};

// Starts the particles' own random numbers again from the start, as a new run has them: for a measurement of one scene
// that must not depend on what was drawn before it.
void restartParticleRandomness();

}  // namespace engine
