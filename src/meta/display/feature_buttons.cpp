/*
 * Builds the map's column of buttons once, in init, and ties each to the display, which opens the
 * popups. Level gates are read only while building, so a feature unlocked later shows when the
 * column is next built. What changes while the map is open is kept up separately: the lollipop
 * texts through functions given to keepText, the daily mark by its own beat and the download
 * button by a timer. The two public methods work on buttons kept from init, so they belong after
 * it.
 */
#include "meta/display/feature_buttons.h"

#include "engine/gfx/animation.h"
#include "meta/display/button_parts.h"
#include "meta/top_panel.h"
#include "meta/unlock_levels.h"
#include "shop/rewards/free_pack.h"
#include "shop/store/shop_screen.h"
#include "shop/supplies/lollipop_batch.h"
#include "state/daily_tasks.h"
#include "state/packs.h"
#include "state/progress.h"
#include "state/wallet.h"
#include "widgets/hint_identities.h"
#include "widgets/popup.h"

using namespace engine;

namespace {

constexpr const char* kNameIcon = "Icon";

// Screen adjustments are added here, so callers pass a plain height and the buttons share one x.
Vec2 inColumn(float y) {
    return {WidthAdjust + 1090, HeightAdjust + y};
}

void addRays(Node* button) {
    auto* rays = createTPSprite(button, "Common_Rays.png", centerOf(button), -1);
    rays->setScale(0.28f);
    // Thirty degrees a second makes a full turn in twelve seconds.
    rays->run(forever(rotateBy(1, 30)));
}

// The lollipops' countdown keeps a margin inside its plate; the wheel's word fills its plate and asks a size a little
// over the plate's height, to be shrunk to fit.
Label* addPlate(Node* button, std::string_view text, float y, bool fillsPlate) {
    auto* plate = createTPSprite(button, "UITP_Timer.png", {button->width() / 2, y});
    const float height = plate->height();
    const TextLook look = fillsPlate ? TextLook{.size = height + 3, .box = {plate->width(), height + 2}, .bold = true}
                                     : TextLook{.size = 20, .box = {plate->width() - 12, height - 6}, .bold = true};
    return addLabel(plate, text, centerOf(plate), look);
}

// Given to keepText as a function and not as a finished string, since the answer turns from a
// countdown into a word once no seconds are left.
std::string freeLollipopText() {
    const int left = lollipopSecondsLeft();
    return left > 0 ? hoursText(left) : MultiLanguage("Collect");
}

}  // namespace

// From the top down, so that a button's tag opens over the button above it.
void FeatureButtons::init() {
    settingsButton_ = addRound("UITP_Setting.png", 605);
    opens(settingsButton_, kPopupSettings, kHintNever);
    shopButton_ = addRound("UITP_Shop.png", 535);
    addRays(shopButton_);
    opens(shopButton_, kPopupShop, kHintShopButton, kShopFree);
    addLollipops();
    addHappinessGoals();
    addDailyTasks();
    if (getReachLevelGlobal() >= kSpinWheelLevel) addWheel();
    opens(addRound("UITP_Language.png", 182), kPopupLanguage, kHintNever);
    addFreeDiamonds();
    worldButton_ = addRound("UITP_World.png", 41, "UITP_OfferBack.png");
    addRays(worldButton_);
    opens(worldButton_, kPopupWorlds, kHintNever);
    if (!isEventTruck() && !isTruckDownloaded(RunningTruck)) addDownload();
}

MSSprite* FeatureButtons::addRound(const char* icon, float y, const char* back) {
    auto* button = createTPSprite(this, back, inColumn(y));
    // The name lets callers find the icon and animate it alone, while the button's back stays
    // still.
    createTPSprite(button, icon, centerOf(button, {0, 2}))->setName(kNameIcon);
    return button;
}

void FeatureButtons::opens(MSSprite* button, int popup, int hintIdentity, int value) {
    // The popup, value and identity are captured by copy, because the tap comes long after this
    // call has returned. The popup is opened before the tap is reported.
    const auto open = [=, this] {
        display_.OpenPopup(popup, value);
        reportHintTap(this, hintIdentity);
    };
    display_.onTap(button, open, displayTap(hintIdentity));
}

// Before that level, a grey button that tells when the feature opens stands in its place.
bool FeatureButtons::addLockedUntil(int level, const char* picture, float y) {
    // True means the grey button now stands here, and the caller must return before building the
    // real one. For a level of 12, a reach of 11 gives the grey button and a reach of 12 the real
    // one.
    if (getReachLevelGlobal() >= level) return false;
    auto* button = createTPSprite(this, picture, inColumn(y));
    const auto explain = [button, level] {
        showDescriptionTag(button, format(MultiLanguage("Open at %d"), level), centerOf(button, {-34, 0}), 0.62f);
    };
    display_.onTap(button, explain, {.delay = 0, .hold = 0.3f, .identity = kHintNever, .squash = false});
    return true;
}

void FeatureButtons::addLollipops() {
    constexpr float kY = 465;
    // Returning here leaves lollipopButton_ null, which is why the later users of that pointer
    // check it.
    if (addLockedUntil(getBoostUnlockLevel(kBoosterLollipop), "KQUITP_LolipopDisable.png", kY)) return;

    lollipopButton_ = createTPSprite(this, "UITP_Candy.png", inColumn(kY));
    keepText(
        addLabel(lollipopButton_, "", {33, 19}, {.size = 18, .box = {35, 16}, .color = {151, 44, 147}, .bold = true}),
        [] { return format("%d/%d", getBoosterCount(kBoosterLollipop), getCandyStorage()); });
    keepText(addPlate(lollipopButton_, "", 0, false), freeLollipopText);
    opens(lollipopButton_, kPopupLollipop, kHintLollipopButton);
}

void FeatureButtons::addHappinessGoals() {
    constexpr float kY = 387;
    if (addLockedUntil(kHappinessGoalLevel, "KQUITP_HappinessDisable.png", kY)) return;
    auto* button = addRound("UITP_HappinessIcon1.png", kY);
    // Thirteen frames of a tenth of a second make a loop of 1.3 seconds, beginning with the
    // picture the icon already has.
    button->child(kNameIcon)->run(forever(animate(Animation::numbered("UITP_HappinessIcon", 1, 13, 0.1f))));
    opens(button, kPopupHappinessGoal, kHintHappinessButton);
}

void FeatureButtons::addDailyTasks() {
    constexpr float kY = 322;
    if (addLockedUntil(kDailyTaskLevel, "KQUITP_DailyChallengeDisable.png", kY)) return;
    auto* button = addRound("UITP_DailyTask.png", kY);
    // The beat lasts 0.8 seconds and the mark checks the tasks after each one, so it can lag
    // behind a change by about that long.
    addAttentionMark(button, {button->width() - 18, 18}, isDailyChallangeComplete,
                     sequence(scaleTo(0.4f, 0.8f), scaleTo(0.4f, 1)));
    opens(button, kPopupDailyTasks, kHintNever);
}

void FeatureButtons::addWheel() {
    auto* button = addRound("UITP_Spinner.png", 256);
    addPlate(button, phrase("Free"), 7, true);
    opens(button, kPopupSpinWheel, kHintNever);
}

void FeatureButtons::addFreeDiamonds() {
    auto* button = addRound("UITP_OfferIcon.png", 114);
    // One shake takes 0.2 seconds: the icon grows and tilts at once, then comes back. Two shakes
    // and the rest give a cycle of 2.4 seconds.
    const Action shake =
        sequence(together(scaleTo(0.1f, 1.1f), rotateTo(0.1f, -10)), together(scaleTo(0.1f, 1), rotateTo(0.1f, 0)));
    button->child(kNameIcon)->run(forever(repeat(shake, 2), delay(2)));
    // This popup is opened by its type and not by an id, so the tap is set up here and not through
    // opens().
    display_.onTap(button, [this] { openPopup<KQShortOnDiamond>(&display_, 10000); },
                   {.delay = 0.25f, .hold = 1, .identity = kHintNever});
}

void FeatureButtons::addDownload() {
    // WidthAdjust is subtracted here, where the column adds it, so this button shifts the opposite
    // way, on the left side.
    auto* button = createTPSprite(this, "DW_DownloadBTN1.png", {174 - WidthAdjust, 602 + HeightAdjust});
    createTPSprite(button, "DW_DownloadBTN3.png", centerOf(button))
        ->run(forever(animate(Animation::numbered("DW_DownloadBTN", 3, 4, 0.3f))));
    createTPSprite(button, "DW_DownloadBTN2.png", centerOf(button));
    // Checks four times a second, as the pack may arrive while the map is open. The button is
    // hidden and not removed, so it can return if RunningTruck comes to name a restaurant without
    // its pack.
    button->schedule("installed", 0.25f, [button] { button->setVisible(!isTruckDownloaded(RunningTruck)); });
    display_.onTap(button, [this] { display_.offerPack(RunningTruck); }, {.delay = 0, .identity = kHintNever});
}

void FeatureButtons::setLollipopGlobalZ(float z) {
    if (!lollipopButton_) return;
    lollipopButton_->setGlobalZ(z);
    // The count and the plate are nodes of their own, so the order is handed on to them too.
    applyGlobalZOrderToChildren(lollipopButton_);
}

void FeatureButtons::arrangeForBuildUp() {
    // Hiding comes first and the kept buttons are then shown again. A grey lollipop button stays
    // hidden, as lollipopButton_ is null in that case.
    for (Node* button : children()) button->setVisible(false);
    for (Node* button : {settingsButton_, shopButton_, lollipopButton_, worldButton_}) {
        if (button) button->setVisible(true);
    }
    // Moves up from 41 to 295, nearer the other kept buttons; its rays are its children and go
    // along.
    worldButton_->setPosition(inColumn(295));
}
