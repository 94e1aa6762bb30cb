/*
 * Runs the loop of the event: stars buy objects, objects raise the progress, progress brings
 * gifts, and the play button leads to the next level. An object goes from its thumb or a hold to
 * the design picker, then to the purchase popup if it is unbuilt, and its design is stored before
 * it is redrawn. Most steps follow each other through lockThen, so the delays must keep their
 * order. The tutorial is moved on from these same steps, after the node it will point at has been
 * opened.
 */
#include "event_restaurant/screen/build_up_screen.h"

#include "event_restaurant/kitchen/bue_truck1.h"
#include "event_restaurant/resort/resort_view.h"
#include "event_restaurant/screen/build_up_effects.h"
#include "event_restaurant/screen/design_picker.h"
#include "event_restaurant/screen/progress_panel.h"
#include "event_restaurant/screen/purchase_popup.h"
#include "events/build_up/build_up_progress.h"
#include "events/reward_popup.h"
#include "level/screens/second_chance.h"
#include "meta/top_panel.h"
#include "state/packs.h"
#include "state/progress.h"
#include "state/registry.h"
#include "state/sound.h"
#include "widgets/alert.h"
#include "widgets/navigation.h"

using namespace engine;

namespace {

enum Depth : int { kZPicker = 2, kZPurchase = 10, kZDisplay = 100, kZKitchen = 100, kZPopup = 1000 };

constexpr int kTagKitchen = 3000;
constexpr float kLoadingSeconds = 2.5f;
constexpr const char* kLessonAgain = "lesson again";
constexpr float kLessonAgainSeconds = 0.5f;
constexpr Vec2 kLevelStartPlay{568, 106};
// How many cards each milestone's gift has.
constexpr int kGiftCards[kMilestoneCount] = {2, 2, 3, 5};

void playResortMusic() {
    playMusic("LEVEL SCREEN MUSIC.mp3");
}

}  // namespace

// The tutorial only stores the callback here; hintTarget needs nodes that init makes later.
BUE_UpgradeScreen1::BUE_UpgradeScreen1()
    : TapLayer(false), tutorial_(*this, [this](int identity) { return hintTarget(identity); }) {}

void BUE_UpgradeScreen1::init() {
    selectRunningTruck(kEventTruck);
    loadTruckResource(kEventTruck);
    clearResortForNewRun();
    setX(WidthAdjust);

    addResort();
    panels_ = content()->add<Node>();
    progress_ = panels_->add<BuildProgressPanel>();
    addButtons();
    display_ = addChild(make<KQUI_TopPanel>(), kZDisplay);
    display_->HideItemForBUEvent();
    ShowPanel();

    run(after(0.2f, playResortMusic));
    lockThen(0.1f, [this] { CheckForhint(); });
    // A gift is still due when the game ended between a purchase and its popup.
    lockThen(1, [this] { ProgressUpdate(); });
}

void BUE_UpgradeScreen1::addResort() {
    view_ = content()->add<ResortView>(ResortView::Owner{
        .takesInput = [this] { return !isLocked() && panels_->isVisible(); },
        .onLongPress = [this](int object) { ShowUpgradeOptionScreen(object); },
    });
    // Of two thumbs under a finger, the earlier object's is meant.
    for (int object = kDecorCount - 1; object >= 0; --object) {
        MSSprite& thumb = view_->thumb(object);
        onTap(&thumb, [this, object] { ShowUpgradeOptionScreen(object); },
              {.delay = 0.3f, .identity = thumb.getIdentity(), .when = [this] { return !view_->wasDragged(); }});
    }
}

void BUE_UpgradeScreen1::addButtons() {
    play_ = createTPSprite(panels_, "BUE_LS_PlayBTNHard.png", {1070 + WidthAdjust, 78});
    play_->setScale(1.2f);
    levelLabel_ = addLabel(play_, "", {42, 60}, {.size = 45, .box = {45, 45}, .outline = {{160, 23, 1}, 2}});
    levelLabel_->setWrap(false);
    const auto wasTapped = [this] { return !view_->wasDragged(); };
    onTap(play_, [this] { openNextLevel(); },
          {.delay = 0, .hold = 1, .identity = kIdentityBuildUpPlay, .when = wasTapped});

    auto* back = createTPSprite(panels_, "BUE_US1_PSBack.png", {50 - WidthAdjust, 585 + HeightAdjust});
    setBackButton(onTap(back, [this] { leave(); }, {.delay = 0.3f, .identity = 0}));
}

void BUE_UpgradeScreen1::HidePanel() {
    panels_->setVisible(false);
    display_->HideItemForBUUpgade();
    view_->HideUpgradeThumb();
}

void BUE_UpgradeScreen1::ShowPanel() {
    panels_->setVisible(true);
    play_->setVisible(!areEventLevelsOver());
    levelLabel_->setText(format("%d", getReachLevel(kEventTruck)));
    display_->ShowItemForBUUpgade();
    view_->ShowUpgradeThumb();
}

// Reached by a tap on an unbuilt object's thumb or by a hold on a built one. Previews only draw
// and store nothing, which is why cancelling can go back by drawing the stored design.
void BUE_UpgradeScreen1::ShowUpgradeOptionScreen(int object) {
    HidePanel();
    const auto preview = [this, object](int design) {
        view_->resort().CreateObject(object, design, false);
        tutorial_.nextHintStep();
    };
    picker_ = openPopup<DesignPicker>(
        this, kZPicker, kNoTag, object,
        DesignPicker::Owner{.onPreview = preview,
                            .onConfirm = [this, object](int design) { confirmDesign(object, design); },
                            .onCancel = [this, object] { showStoredDesign(object, false); }});
    // Comes after openPopup, because the lesson's next target is a button of picker_.
    tutorial_.nextHintStep();
}

void BUE_UpgradeScreen1::confirmDesign(int object, int design) {
    tutorial_.suspend();
    if (BUE_getObjectUpgradeNo(object) == kUnbuilt) {
        // The tutorial stays suspended through this wait and the next, until the popup's buy
        // button can be pointed at.
        lockThen(0.45f, [this, object, design] { OpenUpgradePopup(object, design); });
        return;
    }
    // Restyling is free.
    BUE_setObjectUpgradeNo(object, design);
    // Reads the design back from the store, so it must follow the line that sets it.
    showStoredDesign(object, true);
}

void BUE_UpgradeScreen1::OpenUpgradePopup(int object, int design) {
    purchase_ = openPopup<DecorPurchasePopup>(
        this, kZPurchase, kNoTag, object, design, [this, object, design] { buy(object, design); },
        [this, object] { cancelPurchase(object); });
    lockThen(0.4f, [this] { tutorial_.nextHintStep(); });
}

// With a price of 3 and 2 stars the alert leads on to the next level, where more can be earned.
// With 5 stars 2 are left, and the progress total rises by 3, the same amount as was spent.
void BUE_UpgradeScreen1::buy(int object, int design) {
    const int price = BUE_getObjectUpgradePrice(kEventTruck, object);
    if (getTruckTotalStar(kEventTruck) < price) {
        showAlert(this, phrase("You do not have enough star to purchase"), kZPopup)->onOk([this, object] {
            cancelPurchase(object);
            lockThen(0.5f, [this] { openNextLevel(); });
        });
        return;
    }
    // Needs the popup still open, as the stars fly to its buy button. Stars, design and progress
    // are booked now; the delayed steps below show the result and hand out a gift that has come
    // due.
    StarDeductEffect(purchase_->buyButton(), *this, price);
    BUE_setObjectUpgradeNo(object, design);
    setTruckTotalCap(kEventTruck, getTruckTotalCap(kEventTruck) + price);

    tutorial_.suspend();
    // A second after the purchase the popup shrinks away in a fifth of a second, gone as the building starts.
    purchase_->lockThen(1, [this] { purchase_->closeShrinking(0.2f); });
    lockThen(1.2f, [this, object] {
        showStoredDesign(object, true);
        // The object's thumb is hidden by now but still marks where the icon starts.
        AddCapEffect(progress_->capIcon(), view_->thumb(object), *this);
    });
    lockThen(1.5f, [this] { ProgressUpdate(); });
    lockThen(2, [this] { tutorial_.nextHintStep(); });
}

// Serves both the popup's own cancel and the alert in buy. The object is still unbuilt in the
// store, so redrawing it removes the previewed design and brings its thumb back.
void BUE_UpgradeScreen1::cancelPurchase(int object) {
    if (purchase_) purchase_->closeShrinking(0.4f);
    showStoredDesign(object, false);
}

void BUE_UpgradeScreen1::showStoredDesign(int object, bool animate) {
    ShowPanel();
    view_->resort().CreateObject(object, BUE_getObjectUpgradeNo(object), animate);
}

void BUE_UpgradeScreen1::ProgressUpdate() {
    progress_->showProgress();
    const int milestone = dueMilestone();
    if (milestone == 0) return;
    // Marked before the popup opens, so the next call does not give the same gift again.
    // Milestones count from 1, with 0 for none due: milestone 4 reads entry 3 and gives 5 cards.
    setMilestoneCollected(milestone);
    SignatureDish_GiftPopup::open(this, kGiftCards[milestone - 1])->onClose([this] { progress_->ProgressRightShow(); });
}

void BUE_UpgradeScreen1::openNextLevel() {
    selectWhichLevel(getReachLevel(kEventTruck));
    selectWhichSubLevel(1);
    selectHardLevel(false);
    selectExtraShift(false);
    // In the first lesson this moves the pointer from this screen's play button to the one of the
    // level start.
    tutorial_.nextHintStep();
    display_->OpenTruck(kEventTruck);
}

void BUE_UpgradeScreen1::AddPlayArea() {
    // Whatever this screen still meant to show must not open over the level.
    content()->stopAllActions();
    unschedule(kLessonAgain);
    HidePanel();
    display_->setPosition(kParked);
    view_->becomeBackdrop();
    // The loading overlay hides the screen meanwhile, and createPlayAreaOBJ takes it off only once
    // the kitchen is in place.
    lockThen(kLoadingSeconds, [this] { createPlayAreaOBJ(); });
}

void BUE_UpgradeScreen1::createPlayAreaOBJ() {
    addChild(Kitchen::open<BUE_Truck1>(restaurantConfig(kEventTruck)), kZKitchen, kTagKitchen);
    removeChild(kTagLoading);
}

// Undoes AddPlayArea step by step behind the loading overlay. ShowPanel reads the reached level
// again, so the play button shows the new number. The overlay goes after 2.5 seconds, the lesson
// check follows at 2.6, and the lock asked for last runs to 3.5.
void BUE_UpgradeScreen1::RemovePlayArea() {
    clearSecondChanceWatchAd();
    removeChild(kTagKitchen);
    view_->comeBack();
    display_->setPosition(0, 0);
    ShowPanel();
    lockThen(kLoadingSeconds, [this] { RemoveLoadingScreen(); });
    lockThen(kLoadingSeconds + 0.1f, [this] { CheckForhint(); });
    lockFor(kLoadingSeconds + 1);
}

void BUE_UpgradeScreen1::RemoveLoadingScreen() {
    removeChild(kTagLoading);
    playResortMusic();
}

void BUE_UpgradeScreen1::leave() {
    // Never lifted, since the screen is on its way out and must take no tap during the 4 seconds
    // of loading.
    lockForGood();
    selectRunningTruck(getReachTruck());
    loadTruckResource(RunningTruck);
    showLoadingScreen(this, kZPopup, false);
    lockThen(4, RedirectToRunningWorld);
}

void BUE_UpgradeScreen1::CheckForhint() {
    // False means either that no lesson is due or that a popup is in its way; only the second is
    // worth asking again, every half second.
    if (!tutorial_.CheckForhint()) {
        // Once the popup has gone.
        if (tutorial_.isWaiting()) scheduleOnce(kLessonAgain, kLessonAgainSeconds, [this] { CheckForhint(); });
        return;
    }
    // Scrolls first, because nextHintStep takes the target's world position at the moment it shows
    // the step.
    view_->scrollToStart();
    lockThen(0.1f, [this] { tutorial_.nextHintStep(); });
}

void BUE_UpgradeScreen1::HintCallback(int /*identity*/) {
    tutorial_.nextHintStep();
}

// The picker and popup cases need that node to be open, which the order of the lesson's steps and
// of the calls to nextHintStep provides.
Vec2 BUE_UpgradeScreen1::hintTarget(int identity) const {
    switch (identity) {
        case kIdentityBuildUpPlay: return play_->worldPosition() + Vec2{5, 0};
        case kIdentityFirstThumb: return view_->thumb(kDecorFloor).worldBox().center();
        case kIdentityFirstDesign:
        case kIdentityConfirmDesign: return picker_->buttonWithIdentity(identity)->worldPosition();
        case kIdentityBuyObject: return purchase_->buyButton().worldPosition();
        default: return toWorld(kLevelStartPlay);
    }
}
