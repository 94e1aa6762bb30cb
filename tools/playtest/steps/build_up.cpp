// Steps for the build-up screen.
#include <algorithm>

#include "engine/scene/input.h"
#include "event_restaurant/resort/resort_view.h"
#include "event_restaurant/screen/build_up_screen.h"
#include "events/build_up/build_up_progress.h"
#include "playtest/driver.h"
#include "playtest/registry.h"
#include "playtest/script.h"
#include "widgets/screen.h"

using namespace engine;

namespace playtest {
namespace {

// Polls for up to ten seconds of game time until the screen both exists and is unlocked. The
// lookup runs afresh on each poll, with the null test first, because the screen may not be open
// yet. Callers ask for it again before each use, so a lock that sets in between is waited out.
BUE_UpgradeScreen1& idleScreen() {
    if (!waitUntil([] { return find<BUE_UpgradeScreen1>() && !find<BUE_UpgradeScreen1>()->isLocked(); }, 10)) {
        throw Failure("the build-up screen takes no input");
    }
    return *find<BUE_UpgradeScreen1>();
}

// Drags the resort until the object's thumb is near the middle, and answers a point on it.
Vec2 dragTo(int object) {
    if (object < 0 || object >= kDecorCount) throw BadUsage(format("there is no object %d", object));
    const Node& thumb = idleScreen().view().thumb(object);
    const Vec2 middle{IPAD_WIDTH / 2, 540};
    // The finger travels half the remaining distance, at most 400 either way: a thumb 600 right of
    // the middle gives a drag of 300 to the left. The box is read again on every pass because the
    // resort has moved. After three passes the answer is wherever the thumb then stands.
    for (int tries = 0; tries < 3 && std::abs(thumb.worldBox().center().x - middle.x) > 200; ++tries) {
        drag(middle, middle + Vec2{std::clamp((middle.x - thumb.worldBox().center().x) / 2, -400.f, 400.f), 0});
    }
    return thumb.worldBox().center();
}

void holdObject(const Words& words) {
    const Vec2 point = dragTo(words.integer(0));
    // Raw touches instead of a tap, because the game has to run while the finger is still down.
    input().touchBegan(point);
    wait(words.number(1));
    input().touchEnded(point);
    wait(kSettleSeconds);
}

void storeResort(const Words& words) {
    clearResortForNewRun();
    const int count = words.has(1) ? words.integer(1) : kDecorCount;
    // The loop covers every object, so a short count also resets the rest: "resort 2 3" gives
    // design 2 to objects 0, 1 and 2 and leaves the others unbuilt.
    for (int object = 0; object < kDecorCount; ++object) {
        BUE_setObjectUpgradeNo(object, object < count ? words.integer(0) : kUnbuilt);
    }
}

// Every design is drawn, built and offered.
void tourResort() {
    play("launch\n reach 1000 5\n map 1000");
    for (int design = kUnbuilt; design <= kDesignCount; ++design) {
        for (int object = 0; object < kDecorCount; ++object) {
            idleScreen().view().resort().CreateObject(object, design, true);
            // The result is dropped, as the call is made only to ask for the board's picture; an
            // unbuilt object is left out here.
            if (design != kUnbuilt) getSpriteFrame(format(kDecorObjects[object].board, design));
        }
        wait(3);
    }
    play("object 0\n wait 1\n tapimage BUE_US1_OSBox.png\n tapimage BUE_US1_OSRight.png\n wait 2\n back\n wait 1");
    play("tapimage BUE_LS_PlayBTNHard.png\n wait 2\n press Play\n wait 4\n autoplay\n wait 3");
}

const Steps kSteps{
    {"object", "N", "drags the resort to that decor object and taps its thumb",
     [](const Words& words) { tap(dragTo(words.integer(0))); }},
    {"holdobject", "N SECONDS", "the same, but the finger stays that long", holdObject},
    {"resort", "DESIGN [COUNT]", "stores that design for all decor objects, or for the first few", storeResort},
};

const Tours kTours{{{"build-up", tourResort}}};

}  // namespace
}  // namespace playtest
