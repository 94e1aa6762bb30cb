/*
 * Runs a popup with two pages behind two tabs. The free page asks lollipopSecondsLeft() four times
 * a second and shows either the collect button or the speed-up button in the same place; a tap on
 * collect stores the batch, asks first or points to the storage page, depending on the room left.
 * The storage page sells capacity for diamonds and moves two bars along a scale of five levels.
 * Both pages read timer and wallet afresh instead of keeping copies.
 */
#include "shop/supplies/lollipop_popup.h"

#include "online/data_save.h"
#include "shop/shop_parts.h"
#include "shop/supplies/lollipop_batch.h"
#include "shop/supplies/lollipop_now_store.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "widgets/alert.h"
#include "widgets/hint_identities.h"
#include "widgets/map_display.h"
#include "widgets/reward_effects.h"

using namespace engine;

namespace {

constexpr const char* kVideo = "LollipopSpeedUpMakingVideo";
constexpr const char* kIcon = "LollipopYouhaveLollipop.png";
constexpr const char* kProductionTimer = "production";
constexpr Vec2 kButtonPlace{568, 183};
constexpr Size kButtonSize{323, 86};
// The count left of the middle and the lollipop near the right end.
constexpr ButtonLayout kCollectLayout{
    .text = {-25, -2}, .textBox = {210, 43}, .icon = {kButtonSize.width / 2 - 58, 0}, .iconScale = 0.85f};

// The storage's scale shows one block of levels at a time.
constexpr int kLevelsPerScale = 5;
constexpr int kPlacesPerLevel = 5;

// Marks stand 88 apart, from 36 for mark 0 to 476 for mark 5.
float markX(int mark) {
    return 36 + 88 * static_cast<float>(mark);
}

Node* addCountPlate(Node* page, const char* caption) {
    auto* plate = createTPSprite(page, "LollipopYouHave.png", {578, 260});
    createTPSprite(plate, kIcon, {8.5f, 30});
    addLabel(plate, caption, {-21, centerOf(plate).y + 5},
             {.size = 37, .box = {131, 37}, .color = kDarkInk, .align = HAlign::Right});
    // The text is a function of the wallet, not a fixed string, so the plates on both pages follow
    // a collected batch or a bought level without being told.
    keepText(
        addLabel(plate, "", centerOf(plate, {8, 0}), {.size = 38, .box = {102, 38}, .color = kDarkInk, .bold = true}),
        [] { return format("%d / %d", getBoosterCount(kBoosterLollipop), getCandyStorage()); }, 0.1f);
    return plate;
}

}  // namespace

void KQLollipopPopup::init() {
    auto* back = panel({569, 328}, {582, 401});
    createTabs(back);
    // Everything on a page hangs on its one node, so hiding that node hides the page. The nodes
    // must exist before the two create functions fill them, and the tabs before WhichPopup()
    // repaints them.
    for (Node*& page : pages_) page = content()->add();
    // The free page is the one shown at opening, so it alone supplies entrance steps; the storage
    // page is built complete and stays hidden until it is chosen.
    std::vector<Step> steps = createFreeLollipop();
    createLollipopStorage();
    WhichPopup(kFreePage);

    steps.push_back({0.1f, {back}});
    steps.push_back({0.7f, {closeButton({852, 520}, [this] { leave(); }, {.identity = kHintLollipopClose})}});
    enterUnlessHinted(steps);
}

void KQLollipopPopup::createTabs(Node* panel) {
    for (const Page page : {kFreePage, kStoragePage}) {
        auto* tab = createTPSprite(panel, "LollipopBackBTN.png", {page == kFreePage ? 165.f : 400.f, 419});
        addLabel(tab, page == kFreePage ? phrase("Free Lollipop") : phrase("Lollipop Storage"), centerOf(tab, {0, 6}),
                 {.size = 32, .box = {187, 32}, .color = kDarkInk, .bold = true});
        // The condition is checked against shownPage_ as it stands at the tap, so the tab of the
        // open page does nothing. `page` is captured by value because it ends with the loop round.
        tabs_[page] = onTap(tab, [this, page] { WhichPopup(page); },
                            {.delay = 0, .identity = kHintNever, .when = [this, page] { return shownPage_ != page; }});
    }
}

// Page visibility, tab picture and tab depth change together here; the open page's tab is raised
// above the other.
void KQLollipopPopup::WhichPopup(Page page) {
    shownPage_ = page;
    for (const Page each : {kFreePage, kStoragePage}) {
        pages_[each]->setVisible(each == page);
        tabs_[each]->setPicture(each == page ? "LollipopTopBTN.png" : "LollipopBackBTN.png");
        tabs_[each]->setZ(each == page ? 1 : -1);
    }
}

void KQLollipopPopup::leave() {
    // Saving comes before the branch, so that it covers both ways out.
    DataSave::SaveGlobalData();
    display_.SetCandyZOrderLocal();
    if (!isHintAvailable) return close();
    // During a hint the tap is reported while the popup still exists, and the popup is then
    // removed directly instead of through close().
    reportHintTap(this, kHintLollipopClose);
    removeFromParent();
}

std::vector<Popup::Step> KQLollipopPopup::createFreeLollipop() {
    Node* page = pages_[kFreePage];
    auto* kitchen = createTPSprite(page, "LollipopFreePanel.png", {571, 407});
    const float middle = kitchen->width() / 2;
    addLabel(kitchen, phrase("Making time"), {middle, kitchen->height() / 2 - 26},
             {.size = 35, .box = {182, 35}, .outline = {kBlack, 2}});
    productionBar_ = addProgressBar(kitchen, "LollipopFreeProgressBack.png", "LollipopFreeProgress.png", {middle, 32});
    countdown_ =
        addLabel(productionBar_, "", centerOf(productionBar_), {.size = 38, .box = {200, 38}, .outline = {kBlack, 2}});
    auto* plate = addCountPlate(page, phrase("You Have :"));

    collectButton_ = addButton(page, format("%s %d", MultiLanguage("Collect"), kLollipopsPerBatch), kButtonPlace,
                               {.size = kButtonSize, .fontSize = 43, .icon = kIcon, .layout = kCollectLayout});
    // The clock is asked again at the tap, since the button's visibility can be up to a quarter of
    // a second old.
    onTap(collectButton_, [this] { collectTapped(); },
          {.delay = 0, .hold = 0.5f, .identity = kHintFreeLollipop, .when = [] { return lollipopSecondsLeft() == 0; }});
    speedUpButton_ = addVideoButton(page, format(MultiLanguage("Speed up by %d hrs"), kLollipopSpeedUpHours),
                                    kButtonPlace, {.color = ButtonColor::Blue, .size = kButtonSize, .fontSize = 30},
                                    kVideo, {.delay = 0, .hold = 1, .identity = kHintNever});

    // Called once directly because the first scheduled round comes later; until then the countdown
    // would be empty and both buttons would stand on top of each other.
    showProduction();
    schedule(kProductionTimer, 0.25f, [this] { showProduction(); });
    // The reward just raises the stored speed-up. The next showProduction() picks it up, so
    // nothing here needs refreshing.
    onVideoReward(kVideo, speedUpLollipops);
    return {{0.3f, {kitchen}}, {0.4f, {plate}}, {0.5f, {collectButton_}}, {0.6f, {speedUpButton_}}};
}

void KQLollipopPopup::showProduction() {
    // Read once for the whole method, so that text, bar and buttons agree and exactly one of the
    // two buttons shows.
    const int left = lollipopSecondsLeft();
    countdown_->setText(hoursText(left));
    // The bar fills as the time runs out: with a quarter of the duration left it stands at 75.
    productionBar_->setPercentage(100 - 100.f * static_cast<float>(left) /
                                            static_cast<float>(timerDuration(kTimerFreeLollipop)));
    collectButton_->setVisible(left == 0);
    speedUpButton_->setVisible(left > 0);
}

void KQLollipopPopup::collectTapped() {
    // With 5 or more places free the batch goes straight in. With 1 to 4 the player is asked
    // first, because the rest of the batch finds no room. With none, the alert's OK leads to the
    // storage page.
    if (freeLollipopPlaces() >= kLollipopsPerBatch) {
        TimerStart();
    } else if (freeLollipopPlaces() > 0) {
        openPopup<KQLollipopNowStore>(this, 100, kNoTag, [this] { TimerStart(); });
    } else {
        showAlert(this, phrase("Your storage is full. Please upgrade your storage limit."))->onOk([this] {
            WhichPopup(kStoragePage);
        });
    }
    // Reported whichever branch ran, even if no lollipop was collected.
    reportHintTap(this, kHintFreeLollipop);
}

// The next batch starts at once, so that this one cannot be had twice; the page follows when the lollipop has landed.
void KQLollipopPopup::TimerStart() {
    constexpr float kFlightSeconds = 0.8f;
    collectLollipops();
    // The button belongs to the map's display, so its world position is converted into this
    // popup's space, where the effect runs. Without such a button the target is the popup's
    // origin.
    const Node* jar = display_.buttonWithIdentity(kHintLollipopButton);
    ItemAddEffect(collectButton_, this, kIcon, jar ? toLocal(jar->worldPosition()) : Vec2{});
    // The lock and the wait before the page's next update share the flight's length; change them
    // together.
    lockFor(kFlightSeconds);
    schedule(
        kProductionTimer, 0.25f, [this] { showProduction(); }, kEndless, kFlightSeconds);
}

void KQLollipopPopup::createLollipopStorage() {
    Node* page = pages_[kStoragePage];
    auto* board = createTPSprite(page, "LollipopProgressBackPenal.png", {574, 406});
    addLabel(board, phrase("Upgrade Storage Limit"), {board->width() / 2, board->height() - 30},
             {.size = 30, .box = {432, 38}, .bold = true});
    const Vec2 barPlace = centerOf(board, {0, -10});
    // Two bars lie on the same place. The one for the next level is added first, so that the
    // current capacity covers it and one level's worth of it shows beyond.
    nextCapacityBar_ = addProgressBar(board, "LollipopProgressBack.png", "LollipopProgress2.png", barPlace);
    capacityBar_ = addProgressBar(board, "EmptyDot.png", "LollipopProgress.png", barPlace);
    createTPSprite(board, "LollipopProgressPart.png", barPlace);
    marker_ = createTPSprite(board, "LollipopProgressLollipop.png", barPlace + Vec2{0, 16});
    // Five levels need six marks, 0 to 5. The texts stay empty until showStorageScale() fills them
    // in.
    for (int mark = 0; mark <= kLevelsPerScale; ++mark) {
        scaleLabels_.push_back(
            addLabel(board, "", {markX(mark), 30}, {.size = 40, .box = {44, 40}, .color = kDarkInk}));
    }
    addCountPlate(page, phrase("You Own :"));

    upgradeButton_ = createSC9Sprite(page, "Sc9Pop_GreenBTN.png", kButtonPlace, kButtonSize);
    // The word left of the middle, the diamond right of it and the price beside the diamond, scaled with it.
    addLabel(upgradeButton_, phrase("Upgrade"), centerOf(upgradeButton_, {-50, -2}),
             {.font = kFontDisplay, .size = 43, .box = {161, 43}, .outline = kGreenOutline});
    auto* diamond = createTPSprite(upgradeButton_, "UITopPanelDiamond.png", centerOf(upgradeButton_, {58, 0}));
    diamond->setScale(0.85f);
    price_ =
        addLabel(diamond, "", {diamond->width() + 10, diamond->height() / 2 - 2},
                 {.font = kFontDisplay, .size = 38, .box = {55, 38}, .outline = kGreenOutline, .align = HAlign::Left});
    onTap(upgradeButton_, [this] { upgradeStorage(); }, {.delay = 0, .hold = 0.3f, .identity = kHintNever});
    // Comes last because it uses the labels, bars, marker and price made above; zero seconds sets
    // them without a glide.
    showStorageScale(0);
}

void KQLollipopPopup::showStorageScale(float seconds) {
    constexpr float kPercentPerLevel = 100.f / kLevelsPerScale;
    // At level 7 the mark is 2: the labels read 25 to 50, the bars go to 40 and 60 percent and the
    // marker to 212. Going from level 9 to 10 turns to the next block: the labels start at 50 and
    // the current bar returns to 0.
    const int level = getHowManyTimeUpgradeCandyStorage();
    const int mark = level % kLevelsPerScale;
    for (int i = 0; i <= kLevelsPerScale; ++i)
        scaleLabels_[i]->setText(std::to_string((level - mark + i) * kPlacesPerLevel));
    capacityBar_->run(progressTo(seconds, kPercentPerLevel * static_cast<float>(mark)));
    nextCapacityBar_->run(progressTo(seconds, kPercentPerLevel * static_cast<float>(mark + 1)));
    marker_->setX(markX(mark));
    price_->setText(std::to_string(getCandyUpgradeDiamond()));
}

void KQLollipopPopup::upgradeStorage() {
    if (getDiamond() < getCandyUpgradeDiamond()) {
        display_.SetCandyZOrderLocal();
        showAlert(this, phrase("You do not have enough diamond."));
        return;
    }
    // The price is asked for before the level goes up; showStorageScale() asks again afterwards to
    // show the next one.
    DiamondDeductEffect(upgradeButton_, this, getCandyUpgradeDiamond());
    INCCandyStorage(1);
    showStorageScale(0.25f);
}
