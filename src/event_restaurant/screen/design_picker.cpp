/*
 * Lets the player try designs and reports each choice to its owner, storing nothing itself. A tap
 * on a box marks it, wakes the confirm button and asks for a preview. Confirm and close both start
 * the shrinking first and then call the owner at once, while the picker is still on the screen.
 */
#include "event_restaurant/screen/design_picker.h"

#include "engine/core/format.h"
#include "engine/scene/actions.h"
#include "event_restaurant/screen/build_up_tutorial.h"
#include "events/build_up/build_up_progress.h"
#include "events/build_up/decor_objects.h"

using namespace engine;

namespace {

constexpr int kOpacityWaiting = 150;
constexpr float kZoomSeconds = 0.4f;
constexpr float kBoxGap = 0.1f;

void zoomIn(Node& node, float wait = 0) {
    // Set at once, or the node would stand at full size during its wait.
    node.setScale(0);
    node.run(sequence(delay(wait), scaleTo(kZoomSeconds, 1).eased(Ease::BackOut)));
}

void zoomOut(Node& node, float wait = 0) {
    // A node that is still growing would otherwise be scaled by two actions together.
    node.stopAllActions();
    node.run(sequence(delay(wait), scaleTo(kZoomSeconds, 0).eased(Ease::BackIn)));
}

}  // namespace

void DesignPicker::init() {
    for (int design = 1; design <= kDesignCount; ++design) addBox(design);
    // Marks the stored design but does not choose it: chosen_ stays unset, so confirm is dim and
    // dead until a box is tapped.
    markBox(BUE_getObjectUpgradeNo(object_));

    confirm_ = createTPSprite(content(), "BUE_US1_OSRight.png", {1066, 85});
    confirm_->setOpacity(kOpacityWaiting);
    const auto confirm = [this] {
        HideUpgradeOptionScreen();
        owner_.onConfirm(chosen_);
    };
    onTap(confirm_, confirm,
          {.delay = 0.25f, .identity = kIdentityConfirmDesign, .when = [this] { return chosen_ != kUnbuilt; }});

    close_ = createTPSprite(content(), "BUE_US1_OSClose.png", {70, 85});
    const auto cancel = [this] {
        HideUpgradeOptionScreen();
        owner_.onCancel();
    };
    setBackButton(onTap(close_, cancel, {.delay = 0.3f, .identity = 0}));

    zoomIn(*confirm_);
    zoomIn(*close_);
    lockFor(kZoomSeconds);
}

void DesignPicker::addBox(int design) {
    auto* box = boxes_.emplace_back(createTPSprite(content(), "BUE_US1_OSBox.png", {268 + 150 * design, 88}));
    createTPSprite(box, format(kDecorObjects[object_].board, design), centerOf(box))->setScale(0.5f);
    onTap(box, [this, design] { choose(design); },
          {.delay = 0, .hold = 0.4f, .identity = design == 1 ? kIdentityFirstDesign : 0});
    zoomIn(*box, kBoxGap * (design - 1));
}

void DesignPicker::markBox(int design) {
    for (int each = 1; each <= kDesignCount; ++each) {
        boxes_[each - 1]->setPicture(each == design ? "BUE_US1_OSBoxSelected.png" : "BUE_US1_OSBox.png");
    }
}

void DesignPicker::choose(int design) {
    chosen_ = design;
    markBox(design);
    confirm_->setOpacity(255);
    owner_.onPreview(design);
}

void DesignPicker::HideUpgradeOptionScreen() {
    for (int index = 0; index < kDesignCount; ++index) zoomOut(*boxes_[index], kBoxGap * index);
    zoomOut(*confirm_);
    zoomOut(*close_);
    // The last box starts 0.2 seconds late and shrinks for 0.4, so with three designs the picker
    // goes after 0.6.
    lockThen(kZoomSeconds + kBoxGap * (kDesignCount - 1), [this] { removeFromParent(); });
}
