/*
 * Builds two bars, each with an icon and a label that reads its number through a count function,
 * so nobody has to tell the panel when the wallet changes. The bars double as the targets handed
 * out by coinCounter and diamondCounter.
 */
#include "widgets/wallet_panel.h"

#include "state/wallet.h"
#include "widgets/labels.h"
#include "widgets/popup_effects.h"
#include "widgets/reward_effects.h"
#include "widgets/screen.h"
#include "widgets/tags.h"

using namespace engine;

CommonCDPanel::CommonCDPanel()
    : coins_(addBar(getCoinEndPosi(), "UPCoinPanelCoin.png", 1, shownCoins)),
      diamonds_(addBar(getDiamondEndPosi(), "SSUpDiamond.png", 1.25f, shownDiamonds)) {
    setName(kNameWalletPanel);
}

CommonCDPanel* CommonCDPanel::addTo(Node* popup, int z) {
    return popup->addChild(make<CommonCDPanel>(), z);
}

Vec2 CommonCDPanel::getCoinEndPosi() {
    // Taking WidthAdjust off undoes the parent's shift to the right: at 72, x is 8 here and 80
    // from the screen's edge. HeightAdjust keeps the distance to the top.
    return {80 - WidthAdjust, 606 + HeightAdjust};
}

Vec2 CommonCDPanel::getDiamondEndPosi() {
    return {80 - WidthAdjust, 556 + HeightAdjust};
}

void CommonCDPanel::SetGlobalZorder() {
    setGlobalZ(1);
    applyGlobalZOrderToChildren(this);
}

MSSprite* CommonCDPanel::addBar(Vec2 position, const char* icon, float iconScale, int (*count)()) {
    auto* bar = createTPSprite(this, "UPCoinPanel.png", position, 50);
    createTPSprite(bar, icon, {14, 18}, 1)->setScale(iconScale);
    auto* label =
        addLabel(bar, "", {bar->width() / 2 + 15, 18}, {.size = 32, .box = {84, 32}, .color = {64, 59, 0}, .z = 5});
    keepText(
        label, [count] { return std::to_string(count()); }, 0.5f);
    return bar;
}
