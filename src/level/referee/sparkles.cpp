/*
 * Creates effects in a stopped state and builds actions that restart or stop them. Such an action
 * searches the tree when it runs, so effects added after it was made are included, and nodes of
 * other types are passed over.
 */
#include "level/referee/sparkles.h"

#include "engine/scene/actions.h"

using namespace engine;

namespace {

Action onEveryEffect(void (ParticleSystem::*command)()) {
    return callWith([command](Node& root) {
        root.walk([command](Node& node) {
            if (auto* effect = dynamic_cast<ParticleSystem*>(&node)) (effect->*command)();
        });
    });
}

}  // namespace

ParticleSystem* addSparkles(Node& parent, std::string_view file, Vec2 position, int z) {
    auto* effect = parent.addChild(make<ParticleSystem>(file), z);
    effect->setPosition(position);
    effect->stop();
    return effect;
}

Action startSparkles() {
    return onEveryEffect(&ParticleSystem::restart);
}

Action stopSparkles() {
    return onEveryEffect(&ParticleSystem::stop);
}
