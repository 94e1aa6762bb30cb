/*
 * Places layers and alerts above the running scene, whichever screen it shows.
 */
#include "widgets/overlay.h"

#include "engine/scene/director.h"
#include "widgets/alert.h"

using namespace engine;

void coverScene(std::unique_ptr<Node> layer) {
    constexpr int kAboveAll = 1000;
    if (!director().scene()) return;
    layer->setX(WidthAdjust);
    layer->setGlobalZ(kAboveAll);
    // Must follow setGlobalZ, whose value it copies to the children.
    applyGlobalZOrderToChildren(layer.get());
    director().scene()->addChild(std::move(layer), kAboveAll);
}

void showAlertOverScene(std::string_view text) {
    const Node* scene = director().scene();
    const auto* showing = scene ? scene->child<KQAleartMsgCommon>(text) : nullptr;
    // An alert on its way out doesn't count, so the text can appear again.
    if (showing && !showing->isClosing()) return;
    auto alert = make<KQAleartMsgCommon>();
    alert->SetTextName(text);
    // The untranslated text is the name that the lookup above searches for.
    alert->setName(text);
    coverScene(std::move(alert));
}
