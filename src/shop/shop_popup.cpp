/*
 * Gives popups video buttons, a saving cross, an entrance that heeds hints and a dimmed cover
 * page, and pays a debt still open when the popup leaves the scene.
 */
#include "shop/shop_popup.h"

#include <utility>

#include "online/data_save.h"
#include "online/demo_class.h"
#include "state/hint_gate.h"
#include "state/sound.h"
#include "widgets/decorations.h"

using namespace engine;

TextButton* ShopPopup::addVideoButton(Node* parent, std::string_view text, Vec2 position, ButtonLook look,
                                      const char* placement, Tap how, std::optional<float> iconRest) {
    if (!look.icon) look.icon = "MGS_VideoBtn_Ad.png";
    auto* made = addButton(parent, text, position, look);
    if (iconRest) {
        addVideoIconBeat(made->icon(), *iconRest);
    } else {
        addVideoButtonEffect(made->icon());
    }
    // The tap just requests the video. The lambda keeps the pointer and not a copy of the text, so
    // `placement` must outlive the button, as a string constant does.
    return onTap(
        made, [placement] { demoClass::showVideoAd(placement); }, std::move(how));
}

void ShopPopup::enterUnlessHinted(const std::vector<Step>& steps) {
    // With a hint available the steps are not used, and the dimmer alone fades in.
    if (!isHintAvailable) return enter(steps, {.buttonsTakeTapsPoppingIn = true});
    PopupIn_SFX();
    dimmer()->setOpacity(0);
    dimmer()->run(sequence(delay(0.1f), fadeTo(0.1f, 255)));
    lockFor(0.1f);
}

MSSprite* ShopPopup::savingCloseButton(Vec2 position, Tap how) {
    const auto saveAndClose = [this] {
        DataSave::SaveGlobalData();
        close();
    };
    return closeButton(position, saveAndClose, std::move(how));
}

ShopPopup::Cover ShopPopup::addCover(float dimAfter, float dimSeconds) {
    auto* page = content()->addChild(make<Node>(), 100);
    auto* shade = addDimmer(page);
    shade->setOpacity(0);
    shade->run(sequence(delay(dimAfter), fadeTo(dimSeconds, 255)));
    return {page, shade};
}

void ShopPopup::onExit() {
    // The debt is emptied before it is called, so it is paid once even if onExit runs again.
    if (debt_) std::exchange(debt_, nullptr)();
}
