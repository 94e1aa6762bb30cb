/*
 * Builds the row of balance panels along the top of a map and lets each one refresh itself. The
 * coin and diamond panels call a plain function on a timer, the keys' panel hands its function to
 * keepText, and the hearts are a widget of their own. The two later calls, which swap the keys for
 * stars or hide the wallet, use panels that init creates, so init has to run first.
 */
#include "meta/display/wallet_bar.h"

#include "events/build_up/build_up_progress.h"
#include "meta/display/download_bar.h"
#include "meta/display/heart_meter.h"
#include "meta/display/panel_look.h"
#include "state/progress.h"
#include "state/wallet.h"
#include "widgets/reward_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace {

// The keys' panel is narrower, and its icon and count stand a little further left. The event's star, which takes the
// keys' place on the event's screen, stands a little further right and lower.
constexpr engine::Vec2 kKeyIconPosition{41, 43};
constexpr engine::Vec2 kStarIconPosition{47, 39};
constexpr engine::Vec2 kTallyTextPosition{113.54f, 39.5f};

}  // namespace

void WalletBar::init() {
    // Moves the whole layer, so the panels' own positions need no adjustment.
    setY(HeightAdjust);
    add<DownloadBar>()->setPosition(828, 580);
    coinPanel_ = addBalance("UITopPanelBG2.png", "UITopPanelCoin.png", 755, shownCoins);
    diamondPanel_ = addBalance("UITopPanelBG1.png", "UITopPanelDiamond.png", 570, shownDiamonds);
    heartPanel_ = add<HeartMeter>();
    heartPanel_->setPosition(370, kPanelY);
    keyPanel_ = addTally("UITopPanelKey.png", kKeyIconPosition,
                         [] { return format("%d/%d", getAllCollectedKeys(), getTotalKeys()); });
}

// Reads the balance once for the first text, then again every kPanelRefreshSeconds. The function
// takes no state, so the timer needs nothing from the bar itself.
MSSprite* WalletBar::addBalance(const char* back, const char* icon, float x, int (*balance)()) {
    auto* panel = createTPSprite(this, back, {x, kPanelY});
    createTPSprite(panel, icon, kPanelIconPosition);
    auto* label = addLabel(panel, format("%d", balance()), kPanelTextPosition, kPanelText);
    panel->schedule("count", kPanelRefreshSeconds, [=] { showCount(label, balance(), panel); });
    return panel;
}

// The label starts empty because keepText supplies the words. Wrapping is off so that a tally such
// as "12/40" stays on one line.
MSSprite* WalletBar::addTally(const char* icon, engine::Vec2 iconPosition, std::string (*text)()) {
    auto* panel = createTPSprite(this, "UITopPanelBG3.png", {935, kPanelY});
    createTPSprite(panel, icon, iconPosition);
    auto* label = addLabel(panel, "", kTallyTextPosition, {.size = 30, .box = {85, 30}, .color = kPanelText.color});
    label->setWrap(false);
    keepText(label, text);
    return panel;
}

// The new panel takes the same place at x 935, so the old one has to go first. keyPanel_ then
// points at the star panel, and a second call merely replaces that.
void WalletBar::showStarsForKeys() {
    keyPanel_->removeFromParent();
    keyPanel_ =
        addTally("BUE_LS_StarIMG.png", kStarIconPosition, [] { return format("%d", getTruckTotalStar(kEventTruck)); });
}

void WalletBar::setWalletVisible(bool visible) {
    // The keys' panel is left out and keeps its visibility. The cast gives the braced list a
    // single element type, without which the loop would not compile.
    for (Node* panel : {coinPanel_, diamondPanel_, static_cast<MSSprite*>(heartPanel_)}) panel->setVisible(visible);
}
