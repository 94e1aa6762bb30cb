/*
 * Builds the popup from the stored daily-task state and redraws a row from that state when its
 * task changes. Filling a row chooses its button: an unfinished task gets a refresh button, a
 * finished one a claim button. A refresh swaps the task for diamonds or after a video and then
 * refills the rows, while a claim marks the slot, lights a dot and, once no slot is left
 * unclaimed, opens the gift. A timer compares renewedDays() with the text last shown, so a new day
 * redraws the list in place.
 */
#include "shop/daily/daily_task_popup.h"

#include <array>
#include <memory>

#include "online/demo_class.h"
#include "shop/daily/day_change.h"
#include "shop/rewards/gift_popup.h"
#include "shop/shop_parts.h"
#include "state/wallet.h"
#include "widgets/alert.h"
#include "widgets/reward_effects.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

// Ties the reward handler to the video in refreshForVideo(), so both calls must go on using this
// one constant.
constexpr const char* kRefreshVideo = "DailyChallangeRefresh";
constexpr Color kRose{212, 52, 94};
constexpr Vec2 kButtonPlace{514, 59};
constexpr Size kButtonSize{150, 67};
// Refresh's video or diamond sign stands at its right end, its word in the rest of the face.
constexpr ButtonLayout kRefreshLayout{.text = {-20, 3}, .textBox = {88, 44}, .icon = {44, 4}, .iconScale = 0.85f};

int claimedCount() {
    int count = 0;
    for (int slot = 0; slot < kDailyTaskSlots; ++slot) count += dailyTaskState(slot) == TaskState::Claimed ? 1 : 0;
    return count;
}

}  // namespace

void KQDailyChallange::init() {
    // Must be settled before the rows are filled, since each refresh button takes its sign from
    // it.
    refreshTakesVideo_ = isDiamondRefreshUsed() || getDiamond() < kTaskRefreshDiamonds;
    shownDays_ = renewedDays();

    auto* back = panel({569, 297}, {923, 520});
    auto* heading = title(phrase("DAILY TASK"), {568, 531}, {500, 109});
    constexpr std::array<Vec2, kDailyTaskSlots> kRowPlaces{{{434, 425}, {434, 288}, {434, 148}}};
    for (int slot = 0; slot < kDailyTaskSlots; ++slot) {
        rows_[slot] = picture("KQ_DCTaskPanel.png", kRowPlaces[slot]);
        DailyChallengeSetInPopup(slot);
    }
    auto* giftBox = createGiftBox();
    auto* cross = savingCloseButton({1002, 544}, {.delay = 0.3f});
    CommonCDPanel::addTo(this, 1)->HideDiamond();

    enter({{0.1f, {back}},
           {0.3f, {heading}},
           {0.4f, {rows_[0]}},
           {0.5f, {rows_[1]}},
           {0.6f, {rows_[2]}},
           {0.7f, {giftBox}},
           {0.8f, {cross}}},
          {.buttonsTakeTapsPoppingIn = true});
    // Starts last, because followTheDay() needs the rows, and the dots that createGiftBox() makes.
    schedule("followTheDay", 0.25f, [this] { followTheDay(); });
}

// A day that begins while the list is open brings its own tasks, as opening the list again would show them.
void KQDailyChallange::followTheDay() {
    // While the popup is locked the new day is not noted in shownDays_, so a later tick still sees
    // the difference and catches up.
    if (shownDays_ == renewedDays() || isLocked()) return;
    shownDays_ = renewedDays();
    refreshTakesVideo_ = isDiamondRefreshUsed() || getDiamond() < kTaskRefreshDiamonds;
    for (int slot = 0; slot < kDailyTaskSlots; ++slot) {
        DailyChallengeSetInPopup(slot);
        // Dots count claims from the left and do not belong to slots: with only the third task
        // claimed, the first dot is the one that shows.
        dots_[slot]->setVisible(slot < claimedCount());
    }
}

Node* KQDailyChallange::createGiftBox() {
    auto* box = picture("KQ_DCGift_BG.png", {873, 287});
    const float middle = box->width() / 2;
    addLabel(box, phrase("Task ends In"), {middle, 370}, {.size = 30, .box = {210, 38}});
    auto* plate = createTPSprite(box, "KQ_DCGift_Timer.png", {middle, 330});
    keepText(addLabel(plate, "", centerOf(plate), {.size = 35, .box = {144, 36}, .color = kDarkInk, .bold = true}),
             [] { return hoursText(secondsUntilMidnight()); });

    // The gift stands on its foot; its shadow lies behind it, 14 points over that foot.
    createTPSprite(box, "KQ_DCGift_Shadow.png", {middle, 120});
    gift_ = createTPSprite(box, "KQ_DCGift_Gift.png", {middle, 106});
    // Anchored at the foot, the gift squashes and stretches upwards from its shadow in openGift()
    // instead of about its middle.
    gift_->setAnchor({0.5f, 0});

    // The dots stand on the strip's rings, at 17, 115 and 213.
    auto* strip = createTPSprite(box, "KQ_DCGift_Progress.png", {middle, 84});
    for (int i = 0; i < kDailyTaskSlots; ++i) {
        dots_[i] = createTPSprite(strip, "KQ_DCGift_ProgressDot.png", {17.f + 98.f * static_cast<float>(i), 18});
        dots_[i]->setVisible(i < claimedCount());
    }
    addLabel(box, phrase("Finish 3 task to claim this reward"), {middle, 40}, {.size = 40, .box = {200, 60}});
    return box;
}

void KQDailyChallange::DailyChallengeSetInPopup(int slot) {
    const int kind = dailyTaskInSlot(slot);
    const DailyTask& task = dailyTask(kind);
    // Progress beyond the target is cut off, so 7 of 5 reads 5/5 with a full bar; 2 of 5 gives 40
    // below.
    const int done = std::clamp(getDailyChallangeValue(kind), 0, task.target);
    Node* row = rows_[slot];
    row->removeAllChildren();

    createTPSprite(row, task.icon, {52, 62});
    addLabel(row, task.title, {104, 96},
             {.size = 27, .box = {310, 32}, .color = {76, 67, 0}, .bold = true, .align = HAlign::Left});
    addLabel(row, task.text, {104, 66}, {.size = 21, .box = {316, 26}, .color = kRose, .align = HAlign::Left});
    auto* bar = addProgressBar(row, "KQ_DCProgrBack.png", "KQ_DCProgrFill.png", {212, 32},
                               100.f * static_cast<float>(done) / static_cast<float>(task.target));
    addLabel(bar, format("%d/%d", done, task.target), centerOf(bar),
             {.size = 19, .box = {150, 24}, .outline = {kBlack, 2}});
    // Also the place the coin effect starts from, so the claim button gets this node. Both are
    // children of the row and go together when it is refilled.
    auto* coin = createTPSprite(row, "KQ_DCCoinicon.png", {363, 28});
    coin->setScale(0.6f);
    addLabel(row, std::to_string(kDailyTaskCoins), {384, 28},
             {.size = 25, .box = {54, 30}, .color = kRose, .bold = true, .align = HAlign::Left});

    // Complete and Claimed share the claim button, which tells them apart itself.
    if (dailyTaskState(slot) == TaskState::Open) {
        addRefreshButton(row, slot);
    } else {
        addClaimButton(row, slot, coin);
    }
}

void KQDailyChallange::addRefreshButton(Node* row, int slot) {
    auto* refresh = addButton(row, phrase("Refresh"), kButtonPlace,
                              {.color = ButtonColor::Blue,
                               .size = kButtonSize,
                               .fontSize = 25,
                               .icon = refreshTakesVideo_ ? "MGS_VideoBtn_Ad.png" : "KQ_DCRefreshDiamond.png",
                               .layout = kRefreshLayout,
                               .outline = Color{0, 74, 122}});
    // Only the diamond sign carries a price.
    if (!refreshTakesVideo_)
        addAmountTag(refresh->icon(), std::to_string(kTaskRefreshDiamonds), {38, 9}, 26, {252, 241, 81});
    onTap(refresh, [this, slot] { refreshTakesVideo_ ? refreshForVideo(slot) : refreshForDiamonds(slot); },
          {.delay = 0, .hold = 0.5f});
}

void KQDailyChallange::addClaimButton(Node* row, int slot, const Node* coin) {
    auto* claimButton = addButton(row, phrase("Claim"), kButtonPlace, {.size = kButtonSize, .fontSize = 25});
    const auto showClaimed = [claimButton] {
        claimButton->setText(phrase("Claimed"));
        claimButton->setOpacity(150);
    };
    // Returns before onTap(), so a task already claimed gets a dimmed button with no handler.
    if (dailyTaskState(slot) == TaskState::Claimed) return showClaimed();

    const auto effect = [=, this] {
        showClaimed();
        claim(slot, coin);
    };
    // The state is read at the tap, not when the row was filled: once claim() has marked the slot,
    // another tap on the same button pays nothing.
    onTap(claimButton, effect, {.delay = 0, .when = [slot] { return dailyTaskState(slot) == TaskState::Complete; }});
}

void KQDailyChallange::claim(int slot, const Node* coin) {
    // Marked before the dots are counted: the second claim makes claimedCount() 2 and lights
    // dots_[1]. Counting first would pick the dot before it, and index -1 on the first claim.
    markDailyTaskClaimed(slot);
    CoinAddEffectNew(coin, this, kDailyTaskCoins);

    Node* dot = dots_[claimedCount() - 1];
    dot->setVisible(true);
    dot->setScale(5);
    dot->run(scaleTo(0.3f, 1));
    if (claimedCount() == kDailyTaskSlots) openGift();
}

// The gift is stored with the last claim; the box only shakes before it shows what is in it.
void KQDailyChallange::openGift() {
    // Shared because the callback's captures are const: through the pointer it can still move the
    // gift out when the shaking ends.
    auto gift = std::make_shared<PaidGift>(KQGiftPopup::pay(GiftKind::DailyTasks));
    // Outlasts the shake, which takes 1 s: two rounds of 0.4 s and 0.2 s back to full size.
    lockFor(4);
    gift_->run(sequence(repeat(sequence(scaleTo(0.2f, 1.2f, 0.9f), scaleTo(0.2f, 0.9f, 1.2f)), 2), scaleTo(0.2f, 1),
                        call([this, gift] {
                            openPopup<KQGiftPopup>(this, 100)->KQPopupEnter(GiftKind::DailyTasks, std::move(*gift));
                        })));
}

void KQDailyChallange::refreshForDiamonds(int slot) {
    // The button was drawn for an earlier balance, so the price is checked again before anything
    // is marked or taken.
    if (getDiamond() < kTaskRefreshDiamonds) {
        showAlert(this, phrase("You do not have enough diamond to refresh this daily task"));
        return;
    }
    markDiamondRefreshUsed();
    DECDiamond(kTaskRefreshDiamonds);
    // Set before the refill, which then draws the video sign on the refresh buttons.
    refreshTakesVideo_ = true;
    RefreshDailyChallange(slot);
}

void KQDailyChallange::refreshForVideo(int slot) {
    // The handler is registered before the video is asked for, so it is in place when the reward
    // comes.
    onVideoReward(
        kRefreshVideo, [this, slot] { RefreshDailyChallange(slot); }, 0);
    lockThen(0.3f, [] { demoClass::showVideoAd(kRefreshVideo); });
}

void KQDailyChallange::RefreshDailyChallange(int slot) {
    lockFor(0.4f);
    replaceDailyTask(slot);
    // Refills the other rows too, as their refresh buttons may still show the diamond price after
    // refreshTakesVideo_ has changed.
    for (int row = 0; row < kDailyTaskSlots; ++row) DailyChallengeSetInPopup(row);
}
