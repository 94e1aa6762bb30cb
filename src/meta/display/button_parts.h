// What the display's buttons have in common.
#pragma once

#include "engine/scene/actions.h"
#include "widgets/hint_identities.h"
#include "widgets/sprites.h"
#include "widgets/tap_layer.h"

inline Tap displayTap(int hintIdentity = kHintNever) {
    return {.delay = 0.25f, .hold = 0.2f, .identity = hintIdentity};
}

// An exclamation mark that beats, there while something waits for the player. Each beat ends with a look at whether
// something still does.
inline MSSprite* addAttentionMark(engine::Node* button, engine::Vec2 position, bool (*isWaiting)(),
                                  const engine::Action& beat) {
    using namespace engine;
    auto* mark = createTPSprite(button, "UITP_Exclamation.png", position, 1);
    const auto refresh = [mark, isWaiting] { mark->setVisible(isWaiting()); };
    refresh();
    mark->run(forever(beat, call(refresh)));
    return mark;
}
