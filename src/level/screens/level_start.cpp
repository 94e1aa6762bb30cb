/*
 * Prepares the level and shows its goals, boosters and the Play button before the shift. init
 * loads the restaurant's and the level's settings first, since the goals and the advice are read
 * from them; KQCreatePopup builds the parts and the entrance, and KQPopupEnter starts the hint or
 * the entrance, then the video offer and the advice. Ticked boosters are spent only in play, after
 * the heart check. Both Play and the video's reward end in RedirectView, which opens the kitchen.
 * During a hint the parts stand in place at once and the video offer stays away.
 */
#include "level/screens/level_start.h"

#include "level/level_record.h"
#include "level/screens/booster_advice.h"
#include "level/screens/booster_slot.h"
#include "level/screens/chosen_boosters.h"
#include "level/screens/congrats_popup.h"
#include "level/screens/level_start_decor.h"
#include "level/screens/screen_parts.h"
#include "level/screens/video_offer.h"
#include "online/data_save.h"
#include "online/demo_class.h"
#include "shop/store/shop_screen.h"
#include "shop/supplies/heart_shop.h"
#include "shop/upgrade/upgrade_pop.h"
#include "state/dispatch.h"
#include "state/progress.h"
#include "state/sound.h"
#include "state/stored.h"
#include "state/timers.h"
#include "widgets/decorations.h"
#include "widgets/navigation.h"

#include <array>

using namespace engine;

namespace {

constexpr Color kCaptionInk{94, 88, 8};
constexpr TextLook kCaption{.size = 25, .box = {100, 25}, .color = kCaptionInk, .bold = true, .align = HAlign::Left};
constexpr TextLook kBoosterCaption{
    .size = 22, .box = {135, 25}, .color = kCaptionInk, .bold = true, .align = HAlign::Left};
// The shift's title is smaller and outlined thinner, in a lighter red, than other popups' titles, and stands higher
// on a wider plate.
constexpr TextLook kHeadingLook{
    .font = kTitleBarLook.font, .size = 40, .box = kTitleBarLook.box, .outline = {{227, 44, 91}, 2}};
constexpr Size kHeadingPlate{537, 129};
constexpr float kHeadingLift = 30;
const Tap kUnlessHinted{.delay = 0, .identity = 0, .whilePoppingIn = true};
// In the order of kLevelBoosters, like kSlotPlaces below: addBoosters takes all three by the same
// index, so they have to be reordered together.
constexpr int kSlotIdentities[] = {kIdentityNoBurnSlot, kIdentityInstantCookSlot, kIdentityDoubleCoinsSlot};
// Each booster slot's own place on the booster row, as the row is drawn.
constexpr std::array<Vec2, kLevelBoosters.size()> kSlotPlaces{{{457, 206}, {567, 204}, {677, 203}}};
constexpr int kFirstLevelWithUpgrades = 3;
constexpr const char* kVideo = "AdplayVideo";

std::string describeGoal(int kind, int value) {
    // Whole sentences, so that a translation can put the number where its grammar wants it.
    switch (kind) {
        case kGoalDishes:
            return format(MultiLanguagePlural("Serve %d dish to complete the level.",
                                              "Serve %d dishes to complete the level.", value),
                          value);
        case kGoalLikes:
            return format(MultiLanguagePlural("Collect %d like to complete the level.",
                                              "Collect %d likes to complete the level.", value),
                          value);
        case kGoalCoins:
            return format(MultiLanguagePlural("Earn %d coin to complete the level.",
                                              "Earn %d coins to complete the level.", value),
                          value);
        case kGoalTime: return MultiLanguage("Maximum time in this level");
        case kGoalCustomers: return MultiLanguage("Maximum number of customers in this level");
        case kGoalNoDustbin: return MultiLanguage("Don't waste any food");
        case kGoalNoLostCustomer: return MultiLanguage("Keep customers happy nobody should leave");
        // Takes kGoalNoBurn and any kind not named above. Only the counted goals use `value`.
        default: return MultiLanguage("No food should be burn");
    }
}

// Only levels with a special goal get advice, and never for a booster on the very level that unlocks it.
int recommendedBooster() {
    if (!hasSpecialGoal()) return -1;
    // Strictly less: a booster unlocked at level 5 is advised from 6 on, though its slot is open
    // at 5.
    const auto known = [](int booster) { return getBoostUnlockLevel(booster) < getReachLevelGlobal(); };
    const bool noBurn = goalKind(kSpecialGoal) == kGoalNoBurn;
    if (noBurn && known(kBoosterNoBurn)) return kBoosterNoBurn;
    // With a coin goal the price doubler is never advised; instant cooking is, unless the special
    // goal is not to burn food.
    if (goalKind(kMainGoal) == kGoalCoins) return !noBurn && known(kBoosterInstantCook) ? kBoosterInstantCook : -1;
    // Main goals other than coins end here, also beside a no-burn goal whose booster isn't known
    // yet.
    return known(kBoosterDoubleCoins) ? kBoosterDoubleCoins : -1;
}

void recordStartBalance() {
    // Only on entering 1-1, and each time anew, so a repeat of 1-1 overwrites the stored balance.
    if (!runningShiftRules().keepsStartBalance || runningLocalLevel() != 1 || WhichSubLevel != 1) return;
    saveInt(format("T%dStartCoin", RunningTruck), getCoin());
    saveInt(format("T%dStartDiamond", RunningTruck), getDiamond());
}

}  // namespace

void LevelStart::init() {
    resetLevelRecord();
    CMNCfgOnLevelScreen(RunningTruck);
    // Has to come before KQCreatePopup, which reads the goals set here.
    CMNSetLevelTarget(WhichLevel, WhichSubLevel);
    recordStartBalance();
    KQCreatePopup();
    KQPopupEnter();
}

void LevelStart::KQCreatePopup() {
    auto* back = panel({565, 303}, {479, 570});
    auto* heading = addTitleBar(content(), shiftTitle(), {566, 557}, kHeadingPlate, kHeadingLook, kHeadingLift).bar;
    auto* cross = closeButton({808, 568},
                              [this] {
                                  DataSave::SaveGlobalData();
                                  DataSave::SaveTruckData(RunningTruck);
                                  close();
                              },
                              {.delay = 0.3f, .identity = 0});
    const Parts shifts = addShiftDisplay(content(), back);
    auto* targets = label(phrase("Targets:"), {390, 394}, kCaption);
    const Parts goals = addGoals();
    const Parts boosterRow = addBoosters();
    setBoosterRecom();
    if (!isEventTruck()) addUpgradeButton();
    // Without an upgrade button beside it, Play stands in the middle.
    auto* start =
        button(phrase("Play"), {isEventTruck() ? 568.f : 679.f, 106}, {.size = {222, 86}, .outline = kGoOutline},
               [this] { play(); }, {.delay = 0, .identity = kIdentityPlay});

    // Everything after the shifts comes 0.1 s sooner in the event: Play at 0.9 s instead of 1.
    const float rest = isEventTruck() ? 0.3f : 0.4f;
    entrance_ = {{0.1f, {back}},
                 {0.2f, {heading, cross}},
                 {0.3f, shifts},
                 {rest + 0.1f, {targets}},
                 {rest + 0.2f, goals},
                 {rest + 0.3f, boosterRow},
                 {rest + 0.4f, {slots_.begin(), slots_.end()}},
                 {rest + 0.5f, {upgrade_}},
                 {rest + 0.6f, {start}}};
}

LevelStart::Parts LevelStart::addGoals() {
    constexpr float kWithSpecial[] = {442, 612, 734};
    constexpr float kWithout[] = {490, 657};
    Parts boxes;
    for (const LevelGoalEntry entry : {kMainGoal, kLimit, kSpecialGoal}) {
        const int kind = goalKind(entry);
        // A negative kind means that there is no such goal. The special goal comes last, so
        // without one the loop ends before kWithout, which has only two places, would be read for
        // it.
        if (kind < 0) break;
        auto* box = picture(format("LSGoalBox%d.png", entry + 1),
                            {hasSpecialGoal() ? kWithSpecial[entry] : kWithout[entry], 333});
        const Vec2 iconAt{entry == kSpecialGoal ? box->width() / 2 : 40, box->height() / 2};
        auto* icon = createTPSprite(box, getGoalImageName(kind, true), iconAt);
        AdjustScale1(icon, 60);
        if (kind == kGoalCoins) addCoinGliter(icon, {{11, 44}, {43, 45}, {38, 15}, {24, 55}});
        if (entry != kSpecialGoal) {
            addLabel(box, std::to_string(goalValue(entry)), iconAt + Vec2{70, 0},
                     {.size = 35, .box = {72, 42}, .color = kCaptionInk, .bold = true});
        }
        const std::string description = describeGoal(kind, goalValue(entry));
        onTap(
            box,
            [this, box, description] {
                showDescriptionTag(this, description, box->position() + Vec2{0, 25});
            },
            kUnlessHinted);
        boxes.push_back(box);
    }
    return boxes;
}

LevelStart::Parts LevelStart::addBoosters() {
    auto* row = panel({568, 204}, {374, 94}, "Sc9Pop_BG4.png");
    auto* caption = label(phrase("Booster:"), {398, 267}, kBoosterCaption);
    for (int i = 0; i < std::ssize(kLevelBoosters); ++i) {
        auto* slot = slots_.emplace_back(content()->add<BoosterSlot>(i, kLevelStartMarks));
        slot->setPosition(kSlotPlaces[i]);
        slot->setScale(0.9f);
        slot->setIdentity(kSlotIdentities[i]);
        // Locked slots take taps too; tapBooster then tells when they open.
        onTap(slot, [this, slot] { tapBooster(slot); }, {.delay = 0, .identity = kSlotIdentities[i]});
    }
    return {row, caption};
}

void LevelStart::addUpgradeButton() {
    upgrade_ = button(phrase("Upgrade"), {453, 106}, {.color = ButtonColor::Blue, .size = {200, 86}},
                      [this] { openUpgrades(); }, {.delay = 0, .identity = kIdentityUpgrade});
    // The bubble needs both an upgrade on offer and local level 3 or higher; otherwise
    // upgradeBubble_ stays null.
    if (!isUpgradeAvailable(RunningTruck, true) || getReachLevelLocal(RunningTruck) < kFirstLevelWithUpgrades) return;

    upgradeBubble_ = createTPSprite(upgrade_, "LSUpgrade_Popup.png", {14, upgrade_->height() / 2}, 1);
    upgradeBubble_->setAnchor(
        {0.96f, 0.3f});  // 8 points in from the right, where the canvas leaves the tail's tip room
    addLabel(upgradeBubble_, phrase("It's time to UPGRADE"), centerOf(upgradeBubble_, {-10, 2}),
             {.font = kFontDisplay, .size = 30, .box = {135, 70}, .color = {1, 129, 23}})
        ->setRotation(-10);
    upgradeBubble_->setScale(0);
    // The endless pulse starts from a callback once the pop is done, since both set the scale.
    upgradeBubble_->run(sequence(delay(0.4f), scaleTo(0.2f, 1).eased(Ease::BackOut), callWith([](Node& bubble) {
                                     bubble.run(forever(scaleTo(0.35f, 0.9f), scaleTo(0.35f, 1)));
                                 })));
}

void LevelStart::setBoosterRecom() {
    // Set first, as RecommendedBooster is read in the loop and later by KQBoosterAdvicePopup. At
    // -1 no slot matches, recommended_ stays null and no advice follows.
    recommendBooster(recommendedBooster());
    for (BoosterSlot* slot : slots_) {
        if (slot->booster() == RecommendedBooster) recommended_ = slot;
    }
    if (recommended_) recommended_->markSuggested();
}

void LevelStart::KQPopupEnter() {
    // Only read here; adviseAfterFailure takes the flag a moment later.
    wantsUpgradePointer_ = store().getBool("isLevelFail") || WhichLevel == 14 || WhichLevel == 16 || WhichLevel == 18;
    // isHintAvailable is asked afresh in the lines below, as CheckForhint may have started a hint.
    if (!isHintAvailable) CheckForhint();

    // A hint needs its target in place at once. Taps wait only for the advice below; each button waits for its own
    // pop-in.
    enter(isHintAvailable ? std::vector<Step>{} : entrance_, {.holdsTaps = false});
    // Must come before the advice: it sets offerJustStarted_, which keeps the two popups from
    // opening together. During a hint it is skipped.
    if (!isHintAvailable) lockThen(0.2f, [this] { EnterAdPlay(); });
    lockThen(isHintAvailable ? 0.1f : 0.3f, [this] { adviseAfterFailure(); });
}

bool LevelStart::interceptTap(Vec2 /*world*/) {
    // Claims the tap only while a hint waits for one anywhere; otherwise taps go their usual way.
    if (!isHintAvailable || HintIdentity != kIdentityAnywhere) return false;
    reportHintTap(this, kIdentityAnywhere);
    return true;
}

void LevelStart::tapBooster(BoosterSlot* slot) {
    if (slot->state() == BoosterSlot::State::Locked) {
        const int level = getBoostUnlockLevel(slot->booster());
        showDescriptionTag(this, format(MultiLanguage("Will be unlocked at Level %d-1"), level),
                           slot->position() + Vec2{0, 25});
    } else {
        selectBooster(slot);
    }
    // Reported whatever the slot did, so a hint hears of taps on a locked or unowned booster as
    // well.
    reportHintTap(this, slot->getIdentity());
}

void LevelStart::selectBooster(BoosterSlot* slot) {
    if (slot->isOwned()) {
        slot->toggle();
    } else {
        openBoosterShop(this, 99999);
    }
}

void LevelStart::openUpgrades() {
    // A lesson's overlay has to lie on top.
    openPopup<upgradePop>(this, isHintAvailable ? 1000 : 10010, kPopupUpgrade)->onLeave([this] {
        upgradeCloseCallBack();
    });
    if (HintIdentity == kIdentityUpgrade) nextHintStep();
}

void LevelStart::play() {
    // In the event restaurant the hint is the build-up screen's, which stands above the display.
    reportHintTap(isEventTruck() ? parent() : this, kIdentityPlay);
    // Checked before the boosters are used, so a player without hearts loses none by tapping Play.
    if (getHearts() < 1 && !hasUnlimitedHearts()) {
        openPopup<KQHeartShop>(this, 10000, kPopupHeartShop);
        return;
    }
    for (BoosterSlot* slot : slots_) slot->useIfTicked();
    lockForGood();
    if (!isEventTruck()) lockThen(0.5f, [this] { showLoadingScreen(this, 100000, false); });
    // A regular kitchen opens 3 s after the loading screen came up; for the event, RedirectView
    // shows that screen itself.
    lockThen(isEventTruck() ? 0.5f : 3.5f, [this] { RedirectView(); });
}

void LevelStart::RedirectView() {
    // Without a host among the ancestors even the event takes the ordinary way to the kitchen.
    auto* host = isEventTruck() ? ancestor<EventKitchenHost>() : nullptr;
    if (!host) {
        RedirectToKitchen();
        return;
    }
    // On the host, not on this popup, which is removed below.
    showLoadingScreen(dynamic_cast<Node*>(host), 100000, false);
    host->AddPlayArea();
    // Last, as the popup may not outlive it.
    removeFromParent();
}

void LevelStart::EnterAdPlay() {
    if (isEventTruck()) return;
    // Picks up an offer that was armed, as KQFailScreen does on Try Again, and comes before the
    // heart check, so the offer starts even if nothing is shown.
    offerJustStarted_ = startArmedVideoOffer();
    if (videoOfferSecondsLeft() == 0 || getHearts() < 1) return;

    videoOffer_ = content()->addChild(make<VideoOffer>(), 1);
    const auto watch = [this] {
        demoClass::showVideoAd(kVideo);
        // It looks for the reward every frame, so the booster that the button shows then is the one given.
        onVideoReward(
            kVideo,
            [this] {
                // decBooster isn't called, so this booster takes nothing from the stock. play() is
                // passed over too, and ticked slots stay unspent.
                chooseBooster(videoOffer_->shownBooster());
                RedirectView();
            },
            0);
    };
    onTap(videoOffer_->button(), watch,
          {.delay = 0, .hold = 0.5f, .when = [this] { return !videoOffer_->isActing(); }});

    if (offerJustStarted_) {
        openPopup<KQCongratsPopup>(this, 1000)->onClose([this] { videoOffer_->drop(); });
    } else {
        videoOffer_->drop();
    }
}

void LevelStart::adviseAfterFailure() {
    // takeFlag stands first so that the flag is used up on this opening even when one of the other
    // conditions stops the advice.
    if (!takeFlag("isLevelFail") || isEventTruck() || !recommended_ || offerJustStarted_) return;
    // By then accept has made sure that one is owned, so this toggles the slot rather than opening
    // the shop.
    openPopup<KQBoosterAdvicePopup>(this, 1000, kNoTag, [this] { selectBooster(recommended_); });
}
