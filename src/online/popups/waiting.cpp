/*
 * Shows a dimmed spinner overlay and uses it to wait for a server write. The write is sent first;
 * the overlay then checks every frame for a confirmation, a failure flag or the end of ten
 * seconds. The outcome reaches the caller through onDone or onFail, and the polling lives on the
 * overlay, so it ends when the overlay goes.
 */
#include "online/popups/waiting.h"

#include "engine/io/store.h"
#include "engine/scene/director.h"
#include "online/data_save.h"
#include "online/demo_class.h"
#include "widgets/overlay.h"

using namespace engine;

namespace {

constexpr int kOverlayZ = 1000;
constexpr int kDimOpacity = 200;
constexpr float kTimeOutSeconds = 10;

void reportFailure(const ServerEdit& edit) {
    showAlertOverScene(phrase("That could not be saved, so nothing was changed. Please try again."));
    if (edit.onFail) edit.onFail();
}

}  // namespace

FB_Loading* FB_Loading::addTo(Node* screen, int tag) {
    return openPopup<FB_Loading>(screen, kOverlayZ, tag);
}

void FB_Loading::init() {
    dimmer()->setOpacity(kDimOpacity);
    addSpinner(content(), kScreenCenter);
}

MSSprite* addSpinner(Node* parent, Vec2 position) {
    auto* spinner = createTPSprite(parent, "FB_LB_RoundLoad0.png", position);
    spinner->run(forever(rotateBy(1.3f, 360)));
    return spinner;
}

void awaitServerEdit(Node* screen, ServerEdit edit) {
    // One edit at a time for each screen: a second call during the wait is dropped, and neither of
    // its callbacks runs.
    if (screen->child(kTagWaitingForEdit)) return;
    if (!demoClass::requireConnection()) {
        if (edit.onFail) edit.onFail();
        return;
    }
    // The old count and the shared failure flag must be cleared before sending, or the first check
    // could take an earlier edit's result for this one's.
    store().remove(edit.operation);
    setMapUpdateFail(false);
    demoClass::setMapUpdateCount(edit.operation);
    const auto givenUp = std::make_shared<bool>(false);
    const EditTicket ticket{edit.takings.empty() ? "" : paid_edits::open(edit.takings), givenUp};
    edit.send(ticket);

    auto* overlay = FB_Loading::addTo(screen, kTagWaitingForEdit);
    overlay->schedule("answer", 0, [overlay, edit, ticket, givenUp, deadline = director().time() + kTimeOutSeconds] {
        const bool confirmed = demoClass::isMapUpdateCount(edit.operation) > 0;
        // A confirmation wins even if the failure flag is set or the deadline has passed by the
        // same frame.
        if (!confirmed && !isMapUpdateFail && director().time() < deadline) return;
        store().remove(edit.operation);
        // An edit whose commit was never sent leaves no note.
        paid_edits::dropUnsent(ticket.mark);
        if (!confirmed) {
            overlay->removeFromParent();
            *givenUp = true;
            return reportFailure(edit);
        }
        // The overlay goes before onDone runs, since an edit started there on the same screen
        // would otherwise be dropped by the tag check.
        const auto done = [overlay, onDone = edit.onDone] {
            overlay->removeFromParent();
            if (onDone) onDone();
        };
        if (edit.settle <= 0) return done();
        overlay->unschedule("answer");
        overlay->lockThen(edit.settle, done);
    });
}
