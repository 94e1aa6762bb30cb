/*
 * Builds the page once in init(): a box with a row of day tiles, and below it three gift boxes.
 * addDay() creates one tile's parts and hands them back, and showDays() sets their look from the
 * reward state, first in init() and again whenever the shop asks. Claiming leaves the page: the
 * button has the shop open its ceremony, and the shop calls showDays() afterwards. The gifts
 * credit themselves once their video has paid. While a ceremony runs, the conditions on the tiles,
 * the Claim buttons and the video buttons refuse taps.
 */
#include "shop/store/free_page.h"

#include "engine/core/random.h"
#include "engine/gfx/animation.h"
#include "shop/shop_parts.h"
#include "shop/store/shop_screen.h"
#include "state/sound.h"
#include "state/wallet.h"
#include "widgets/decorations.h"

using namespace engine;

// One gift of the lower row. shownCount goes on the tag, but the amount credited can differ, since
// addVideoGift() multiplies diamonds by kDiamondOfferFactor.
struct FreePage::VideoGift {
    const char* name;  // In its pictures' names.
    float x;
    const char* placement;
    int item;
    int shownCount;
};

namespace {

constexpr Color kClaimedTint{180, 180, 180};
constexpr Color kVideoOutline{23, 85, 14};
constexpr float kGiftIconRest = 2;  // between the video icons' double beats

// Two sparkles out of step: the second comes half a second or a little more after the first, and grows to its own
// size.
struct SparkleSizes {
    float first, second;
};
constexpr SparkleSizes kDiamondSparkles{1.2f, 2};
constexpr SparkleSizes kCoinSparkles{2, 2};

// The delayed half captures by value, because the list of places is a temporary of the caller and
// is gone by the time the second set is added.
void addSparkles(Node* picture, const std::vector<Vec2>& places, bool coin, SparkleSizes sizes) {
    addGliter(picture, places, sizes.first, coin);
    picture->run(after(lookFloat(0.5f, 0.8f), [=] { addGliter(picture, places, sizes.second, coin); }));
}

}  // namespace

void FreePage::init() {
    auto* box = createTPSprite(this, "KQ_Shop_Free_Task_Box.png", {568, 422});
    addLabel(box, phrase("Daily Reward"), {box->width() / 2, box->height() - 33},
             {.font = kFontDisplay, .size = 53, .box = {500, 64}, .color = kShopBlue});
    for (int day = 0; day < kRewardDays; ++day) days_[day] = addDay(box, day);
    showDays();

    auto* booster = addVideoGift({"Booster", 281, "WatchAdFreeBooster", kBoosterNoBurn, 1});
    auto* glint = createTPSprite(booster, "KQ_LSBoostIcon1_1_1.png", centerOf(booster));
    glint->setScale(1.5f);
    glint->run(forever(animate(Animation::numbered("KQ_LSBoostIcon1_1_", 1, 18, 0.1f))));

    addSparkles(addVideoGift({"Diamond", 568, "WatchAdFreeDiamond", kItemDiamonds, 5}),
                {{97, 67}, {50, 74}, {30, 93}, {117, 104}, {78, 37}}, false, kDiamondSparkles);
    addSparkles(addVideoGift({"Coin", 854, "WatchAdFreeCoin", kItemCoins, 100}),
                {{83, 97}, {45, 105}, {65, 46}, {107, 16}, {16, 75}, {107, 126}, {21, 25}, {114, 75}, {66, 77}}, true,
                kCoinSparkles);
}

FreePage::Day FreePage::addDay(Node* box, int day) {
    const bool isLast = day == kRewardDays - 1;
    const int panel = day == 0 ? 1 : isLast ? 3 : 2;
    // Places count from the middle tile: with seven days, day 0 lies 339 left of the centre, day 3
    // on it and day 6 339 to the right.
    const Vec2 place = centerOf(box, {113 * static_cast<float>(day - kRewardDays / 2), -20});
    auto* tile = createTPSprite(box, format("KQ_Shop_Free_Task_Panel%d.png", panel), place);
    addLabel(tile, format("%s %d", MultiLanguage("Day"), day + 1), {tile->width() / 2, tile->height() - 21},
             {.size = 25, .box = {88, 28}, .color = kShopBlue, .bold = true});
    // Neighbouring days share a cap picture: days 0 and 1 take Cap1, days 2 and 3 Cap2, and day 6
    // has Cap4 to itself.
    createTPSprite(tile, format("KQ_Shop_Free_Task_Cap%d.png", day / 2 + 1), centerOf(tile, {0, -6}));
    auto* tick = createTPSprite(box, "KQ_Shop_Free_Task_Tick.png", place, 1);
    shop_.onTap(tile, [] { playSound("item lock sound.mp3"); }, {.delay = 0, .sound = false, .when = [this, tick] {
                                                                     return !tick->isVisible() && !shop_.isInCeremony();
                                                                 }});

    auto* claim = addButton(box, phrase("Claim"), {place.x - 2, place.y - tile->height() / 2 + 14},
                            {.size = {112, 52}, .fontSize = 33});
    // Above the tile and the tick, which go no higher than 1.
    claim->setZ(2);
    shop_.onTap(claim, [this] { shop_.openCeremony(); },
                {.delay = 0, .hold = 1, .when = [this] { return !shop_.isInCeremony(); }});
    return {tile, tick, claim};
}

void FreePage::showDays() {
    const int claimed = claimedRewardDays();
    for (int day = 0; day < kRewardDays; ++day) {
        const Day& parts = days_[day];
        // If an offer stands after all seven days are claimed, min(7, 6) picks day 6 again, which
        // then counts as on offer and not as claimed. With two days claimed and an offer standing,
        // days 0 and 1 are grey and day 2 is on offer.
        const bool isOnOffer = isDayRewardOnOffer() && day == std::min(claimed, kRewardDays - 1);
        const bool isClaimed = day < claimed && !isOnOffer;
        parts.tile->stopAllActions();
        parts.tile->setScale(isOnOffer ? 1.15f : 1);
        parts.tile->setZ(isOnOffer ? 1 : 0);
        // White takes the grey off again, so calling showDays() anew is enough after a change of
        // state.
        parts.tile->walk([isClaimed](Node& part) { part.setColor(isClaimed ? kClaimedTint : kWhite); });
        parts.tick->setVisible(isClaimed);
        parts.claim->setVisible(isOnOffer);
    }
}

MSSprite* FreePage::addVideoGift(const VideoGift& gift) {
    auto* box = createTPSprite(this, format("KQ_Shop_Free_video_%sBox.png", gift.name), {gift.x, 150});
    auto* picture = createTPSprite(box, format("KQ_Shop_Free_video_%s.png", gift.name), centerOf(box, {0, 32}));
    addAmountTag(picture, gift.shownCount, 38);
    shop_.addVideoButton(box, phrase("Free"), {box->width() / 2, 44},
                         {.size = {186, 64}, .fontSize = 38, .outline = kVideoOutline}, gift.placement,
                         {.delay = 0, .hold = 1, .when = [this] { return !shop_.isInCeremony(); }}, kGiftIconRest);

    // The gift is captured by value, as the callers pass a temporary; its strings are literals and
    // outlast the page.
    shop_.onVideoReward(gift.placement, [this, gift, picture] {
        const int factor = gift.item == kItemDiamonds ? kDiamondOfferFactor : 1;
        creditItemWithFlight(picture, &shop_, gift.item, gift.shownCount * factor);
        if (gift.item != kBoosterNoBurn) shop_.lockFor(2);
    });
    return picture;
}
