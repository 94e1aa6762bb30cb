/*
 * Hangs three bulbs out of sight, brings them into place one by one and leaves them swaying.
 */
#include "level/screens/bulbs.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"

using namespace engine;

namespace {

// Only the event restaurant hangs bulbs, and there they come from far away, so that each is first seen in its place.
constexpr Vec2 kBulbStart = kParked + Vec2{0, 1000};

}  // namespace

Bulbs createBulbAt(Node* parent) {
    Bulbs bulbs;
    for (const Vec2 pivot : {Vec2{0.37, 1}, {0.78, 0.95}, {0.2, 0.87}}) {
        auto* bulb = createTPSprite(parent, format("BUE_T1_SSBulb%d.png", bulbs.size() + 1), kBulbStart);
        bulb->setIgnoresAnchor(true);
        // With the anchor ignored for placing, this is only the point that the bulb turns about.
        bulb->setAnchor(pivot);
        bulbs.push_back(bulb);
    }
    return bulbs;
}

void BulbAction(const Bulbs& bulbs, Vec2 target, float wait) {
    for (Node* bulb : bulbs) {
        // dangle() is called on landing and once for each bulb, so each gets its own angle and
        // pauses.
        bulb->run(sequence(delay(wait), moveTo(0.1f, target).eased(Ease::BackOut),
                           callWith([](Node& self) { self.run(dangle()); })));
        wait += 0.05f;
    }
}

Action dangle() {
    // Picked once a call, outside the loop, so one bulb repeats the same swing.
    const auto degrees = static_cast<float>(lookInt(-3, 3));
    const float out = lookFloat(0.3f, 0.4f);
    const float pause = lookFloat(0.1f, 0.2f);
    return forever(rotateTo(out, degrees), delay(pause), rotateTo(lookFloat(0.3f, 0.4f), 0));
}
