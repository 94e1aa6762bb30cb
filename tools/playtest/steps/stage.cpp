// A bare stage, for looking at rigs and particles without playing up to them.
#include "engine/fx/particles.h"
#include "engine/fx/rig.h"
#include "engine/gfx/color_layer.h"
#include "engine/scene/director.h"
#include "playtest/driver.h"
#include "playtest/registry.h"

namespace playtest {
namespace {

using namespace engine;

constexpr Color kBackdrop = rgb(0x6fa3c7);

void openStage(const Words&) {
    // The scene is built inside the lambda, which is handed to the director in place of a finished
    // layer.
    director().replaceScene([] { return make<ColorLayer>(kBackdrop, director().visibleSize()); });
    wait(0.1);
}

template <class T>
T* place(const std::string& file, Vec2 position) {
    // Without a main layer there is nothing to add the node to, so the script is told what it left
    // out.
    if (!director().mainLayer()) throw BadUsage("launch first");
    T* node = director().mainLayer()->add<T>(file);
    node->setPosition(position);
    return node;
}

void addRig(const Words& words) {
    // The point takes words 1 and 2, so the scale is word 3, the animation word 4, and slot names
    // start at word 5.
    Rig* rig = place<Rig>(words[0] + ".skel", words.point(1));
    rig->setScale(static_cast<float>(words.number(3)));
    rig->setAnimation(0, words[4], true);
    // Runs until the first missing word; with no slots named it hides nothing.
    for (int i = 5; words.has(i); ++i) rig->setSlotVisible(words[i], false);
}

const Steps kSteps{
    {"stage", "", "replaces the scene with an empty one", openStage},
    {"rig", "NAME X Y SCALE ANIMATION [SLOT...]", "adds a rig that loops an animation, with those slots hidden",
     addRig},
    {"particles", "NAME X Y", "adds a particle system",
     [](const Words& words) { place<ParticleSystem>(words[0] + ".plist", words.point(1)); }},
};

}  // namespace
}  // namespace playtest
