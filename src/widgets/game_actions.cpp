/*
 * Wraps sounds and drawing order as actions, so that a sequence can time them; one small class
 * serves both a sound it starts itself and one taken over by id.
 */
#include "widgets/game_actions.h"

#include "engine/scene/actions.h"
#include "engine/scene/node.h"
#include "state/sound.h"

using namespace engine;

namespace {

class TimedSound final : public TimedMotion<TimedSound> {
public:
    TimedSound(std::string file, float seconds, bool loop)
        : TimedMotion(seconds), file_(std::move(file)), loop_(loop) {}

    TimedSound(int playing, float seconds) : TimedMotion(seconds), loop_(false), id_(playing), started_(true) {}

    void start(Run&) override {
        // A sound taken over skips playSound on this first start, or it would be heard twice.
        if (!std::exchange(started_, false)) id_ = playSound(file_, loop_);
    }
    // Zeroing the id as it is handed over keeps a second stop from naming the same sound again.
    void stop() override { stopEffect(std::exchange(id_, 0)); }

private:
    std::string file_;
    bool loop_;
    int id_ = 0;
    bool started_ = false;  // It was playing before the action first ran.
};

}  // namespace

Action SoundAction(std::string file, float seconds, bool loop) {
    return Action(std::make_unique<TimedSound>(std::move(file), seconds, loop));
}

Action SoundAction(int playing, float seconds) {
    return Action(std::make_unique<TimedSound>(playing, seconds));
}

Action soundCue(std::string file) {
    return call([file = std::move(file)] { playSound(file); });
}

Action ZorderLocalAction(int z) {
    return callWith([z](Node& node) { node.setZ(z); });
}
