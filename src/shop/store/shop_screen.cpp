/*
 * Holds the two pages, their tabs, the diamond counter and the state of a reward ceremony, which
 * is under way exactly while ceremony_ is set. init() builds everything, and KQPopupEnter() then
 * picks the page and brings it in. The free page opens a ceremony; its Claim button, its video and
 * the shop's cross all lead to ClaimReward(), which pays and ends it. The cross goes on from there
 * to save and close the shop.
 */
#include "shop/store/shop_screen.h"

#include <utility>

#include "online/data_save.h"
#include "online/demo_class.h"
#include "shop/daily/seven_day_reward.h"
#include "shop/rewards/free_pack.h"
#include "shop/shop_parts.h"
#include "shop/store/booster_page.h"
#include "shop/store/free_page.h"
#include "shop/store/reward_ceremony.h"
#include "state/wallet.h"
#include "widgets/hint_identities.h"
#include "widgets/map_display.h"
#include "widgets/reward_effects.h"

using namespace engine;

namespace {

constexpr Size kPageSize{1136, 545};
// The counter and the cross stand one higher, so they stay in view over the ceremony's dimmer.
constexpr int kZCeremony = 20;

}  // namespace

namespace {

int shopClosings = 0;

}  // namespace

const int& ShopCloseAdPopupCounter = shopClosings;

void KQShopScreen::init() {
    // Comes before the free page is built, because its tiles take their look from the reward
    // state.
    visitSevenDayReward();

    auto* wall = picture("KQShopScreenBG.png", kScreenCenter);
    wall->setOpacity(0);
    wall->run(fadeIn(0.3f));
    boosters_ = content()->add<BoosterPage>(*this);
    free_ = content()->add<FreePage>(*this);
    addPage(kShopBoosters, boosters_, phrase("Boosters"), 478);
    addPage(kShopFree, free_, phrase("Free"), 659);
    createCounter();

    cross_ = closeButton({1097 + WidthAdjust, 605 + HeightAdjust}, [this] { leave(); },
                         {.delay = 0, .identity = kHintShopClose});
    cross_->setZ(kZCeremony + 1);
    onVideoReward(RewardCeremony::kDoublingVideo, [this] { ClaimReward(2); });
    // A day that begins while the shop is open offers its reward, as opening the shop then would; a ceremony under way
    // is settled first.
    schedule("visitTheDay", 1, [this] {
        if (!isInCeremony() && visitSevenDayReward()) free_->showDays();
    });
}

void KQShopScreen::addPage(ShopTab tab, Node* goods, std::string_view title, float buttonX) {
    goods->setSize(kPageSize);
    goods->setAnchor({0.5f, 0.5f});
    goods->setPosition(568, 300 + HeightAdjust / 2);

    auto* button = picture("KQShopScreenBackBTN.png", {buttonX, 616 + HeightAdjust});
    auto* caption = addLabel(button, title, centerOf(button), {.size = 40, .box = {165, 40}, .bold = true});
    onTap(button, [this, tab] { ShowShop(tab); },
          {.delay = 0, .identity = kHintNever, .when = [this, tab] { return shownTab_ != tab && !isInCeremony(); }});
    pages_.push_back({tab, goods, button, caption});
}

void KQShopScreen::createCounter() {
    counter_ = picture("UITopPanelBG1.png", {100 - WidthAdjust, 609 + HeightAdjust}, kZCeremony + 1);
    createTPSprite(counter_, "UITopPanelDiamond.png", {49, 43});
    keepText(addLabel(counter_, "", centerOf(counter_, {5, 0}),
                      {.size = 37, .box = {130, 37}, .color = kShopBlue, .bold = true}),
             [] { return std::to_string(shownDiamonds()); });
}

void KQShopScreen::KQPopupEnter(int tab) {
    ShowShop(tab == kShopFree && !isHintAvailable ? kShopFree : kShopBoosters);
    enterUnlessHinted({{0.3f, {boosters_, free_}}, {0.5f, {cross_}}});
}

void KQShopScreen::ShowShop(int tab) {
    shownTab_ = tab;
    for (const Page& page : pages_) {
        const bool isShown = page.tab == tab;
        page.goods->setVisible(isShown);
        page.button->setPicture(isShown ? "KQShopScreenFrontBTN.png" : "KQShopScreenBackBTN.png");
        page.button->setY((isShown ? 609 : 616) + HeightAdjust);
        page.title->setTextColor(isShown ? kWhite : kShopBlue);
        // The front tab sits 7 lower than the other, and the 7 up in this offset keeps its title
        // at the same height.
        page.title->setPosition(centerOf(page.button, isShown ? Vec2{8, 7} : Vec2{}));
    }
}

bool KQShopScreen::interceptTap(Vec2 /*world*/) {
    return boosters_->hideDescription();
}

void KQShopScreen::openCeremony() {
    const DayReward& reward = dayRewardOnOffer();
    ceremony_ = content()->addChild(make<RewardCeremony>(*this, reward), kZCeremony);
    // The debt holds the plain, single payment. ClaimReward() calls settle() before it marks the
    // day and credits the reward itself, so a change to one payment must be matched in the other.
    // The lambda keeps a reference, so the reward must live on after this call.
    owe([&reward] {
        markDayRewardClaimed();
        creditItem(reward.item, reward.count);
    });
}

void KQShopScreen::ClaimReward(int multiplier) {
    // Lets leave() call this without asking first, and makes a second claim or a late video do
    // nothing.
    if (!ceremony_) return;
    // Taken before the day is marked, since marking may change which reward is on offer.
    const DayReward& reward = dayRewardOnOffer();
    settle();
    markDayRewardClaimed();
    creditItemWithFlight(ceremony_->prize(), this, reward.item, reward.count * multiplier);

    // The pointer is cleared before the fade, so isInCeremony() is false at once and the fading
    // buttons cannot pay again. The flight above has to start first, as it needs the prize.
    std::exchange(ceremony_, nullptr)->end();
    // The day's tile turns grey under the fading ceremony a moment after the claim.
    free_->run(after(0.1f, [this] { free_->showDays(); }));
    lockFor(0.5f);
}

// A reward on show is paid once, not doubled, and before the save so that the save can hold it.
// Leaving under a hint counts no closing and offers no diamonds.
void KQShopScreen::leave() {
    ClaimReward(1);
    DataSave::SaveGlobalData();
    if (isHintAvailable) {
        reportHintTap(this, kHintShopClose);
        return removeFromParent();
    }
    if (auto* boosterPanel = ancestor<BoosterDisplay>()) boosterPanel->refreshLbl();
    lockThen(0.3f, [this] {
        // Must precede the removal, because the offer is hung on parent().
        offerDiamonds();
        removeFromParent();
    });
}

// Always on the map; elsewhere after every second visit, if a video is ready.
void KQShopScreen::offerDiamonds() {
    // The count is the first operand, so it goes up at each call: closings 2, 4 and 6 can open the
    // offer here. An odd closing, or one without a video ready, falls through to the check for the
    // map.
    if (++shopClosings % 2 == 0 && demoClass::isRewardVideoAvail()) {
        openPopup<KQShortOnDiamond>(parent(), 10000);
    } else if (parent() == MapDisplay::find()) {
        openPopup<KQShortOnDiamond>(parent(), 100);
    }
}

void openBoosterShop(Node* parent, int z) {
    openPopup<KQShopScreen>(parent, z, kPopupShop)->KQPopupEnter(kShopBoosters);
}
