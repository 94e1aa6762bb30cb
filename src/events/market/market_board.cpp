/*
 * Shows the market's stock and orders and plays the delivery of an order. init builds the parts; a
 * tap then goes through OrderItemCollectEffect, which settles the order in the stored data and
 * only then starts the trolley. The trip is a set of parallel actions whose delays are tuned to
 * each other, and its last step refreshes the board and opens a reward if there is one. reward_
 * holds that reward between the tap and its popup, whether the trip ends or the player leaves
 * first.
 */
#include "events/market/market_board.h"

#include "engine/core/random.h"
#include "events/event_guide.h"
#include "events/event_list.h"
#include "events/market/market_event.h"
#include "events/reward_popup.h"
#include "widgets/hint_identities.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"

using namespace engine;

namespace {

struct GoodsPlaces {
    Vec2 onTable;
    Vec2 plate;
    Vec2 inTrolley;
};

// Entry 0 belongs to item 1. The trolley places count from the trolley's own lower left corner,
// not from the board's.
constexpr GoodsPlaces kGoodsPlaces[kMarketItemCount] = {
    {{522, 463}, {520, 383}, {130, 84}}, {{743, 442}, {745, 383}, {100, 102}}, {{951, 435}, {970, 383}, {82, 80}},
    {{622, 277}, {616, 197}, {176, 96}}, {{860, 265}, {879, 197}, {174, 78}},
};
constexpr float kOrderY[MEvent_PAPopup::kOrderSlots] = {452, 281, 104};
// An order's items stand in a column right of its box, the first at the top.
constexpr float kItemX = 290;
// There are three rows per slot, so no combination may have more than three items.
constexpr float kItemY[MEvent_PAPopup::kOrderSlots][3] = {{508, 455, 402}, {332, 280, 226}, {160, 103, 50}};

constexpr Vec2 kTrolleyRest{558, 0};
constexpr Vec2 kTrolleyStop{758, 0};
constexpr int kRewardCards = 2;

}  // namespace

void MEvent_PAPopup::init() {
    // The condition is false while a reward waits for its popup.
    giveWayAtEventEnd(*this, kEventMarket, [this] { return !reward_; });
    // Its sky goes on up a screen taller than 4:3.
    MSSprite* street = picture("MEventBG.png", kScreenCenter);
    raiseSky(*street, kDesignSize.height + HeightAdjust, 0, street->box().top());
    label(phrase("Market Event"), {740, 590},
          {.font = kFontDisplay, .size = 35, .box = {260, 35}, .color = {153, 85, 47}})
        ->setZ(3);
    addProgress();
    addTable();
    addOrders();
    addTrolley();

    closeButton({1100, 605}, [this] { leave(); }, {.identity = kHintNever});
    onTap(picture("RDE_InfoBTN.png", {39, 605}, 5), [this] { showHint(); }, {.delay = 0, .identity = kHintMarketInfo});
    lockFor(0.5f);
}

void MEvent_PAPopup::addProgress() {
    bar_ = addProgressBar(content(), "MEventScoreProgressBack.png", "MEventScoreProgress.png", {734, 559});
    bar_->parent()->setZ(1);
    served_ = addLabel(bar_, "", centerOf(bar_), {.box = {120, 30}, .outline = {kBlack, 1}});
    picture("MEventGiftBox.png", {918, 570}, 2);
    showProgress();
}

void MEvent_PAPopup::showProgress() {
    served_->setText(format("%d/%d", marketOrdersServed(), marketOrdersTarget()));
    // The count runs on past a target: after the 10th order this shows 10/20 and half a bar. The
    // target is at least 1, so the division holds.
    bar_->setPercentage(100 * static_cast<float>(marketOrdersServed()) / static_cast<float>(marketOrdersTarget()));
}

void MEvent_PAPopup::addTable() {
    picture("MEventTable.png", {740, 252});
    picture("MEventTableUp.png", {740, 252}, 2);
    for (int i = 0; i < kMarketItemCount; ++i) {
        goods_[i].onTable = picture(format("MEventTableItem%d.png", i), kGoodsPlaces[i].onTable);
        auto* plate = picture("MEventTableNumberPlate.png", kGoodsPlaces[i].plate, 3);
        // Pictures count from 0 but stored items from 1, hence i + 1.
        goods_[i].stock = addLabel(plate, format("%d", MEventGetItemValue(i + 1)), centerOf(plate, {0, 2}),
                                   {.size = 42, .box = {90, 40}, .color = {73, 97, 140}});
    }
}

void MEvent_PAPopup::addOrders() {
    picture("MEventOrderBack.png", {198, 287});
    auto* header = picture("MEventOrderHeader.png", {198, 572});
    addLabel(header, phrase("Orders"), centerOf(header, {0, 3}),
             {.font = kFontDisplay, .size = 45, .box = {220, 40}, .outline = {{168, 29, 78}, 2}});
    for (const float y : {368.f, 192.f}) picture("MEventOrderBottomLine.png", {198, y});

    for (int slot = 0; slot < kOrderSlots; ++slot) {
        const Vec2 position{159, kOrderY[slot]};
        onTap(picture("MEventOrderBox.png", position), [this, slot] { OrderItemCollectEffect(slot); },
              {.delay = 0, .identity = slot == 0 ? kHintMarketOrder : kHintNever, .squash = false, .when = [this] {
                   // Read at the tap, not now: trolley_ is still null while the orders are built.
                   // Taps are refused during a trip because one trolley and one reward_ serve all
                   // three slots.
                   return !trolley_->isActing();
               }});
        orders_[slot].picture = picture("MEventOrdersComb0.png", position);
        orders_[slot].itemIcons = content()->add();
        // Uses the picture and the icon node, so both must be set by now.
        generateOrders(slot);
    }
}

void MEvent_PAPopup::addTrolley() {
    trolley_ = picture("MEventTrolliPart0.png", kTrolleyRest, 10);
    trolley_->setAnchor({0.5f, 0});
    createTPSprite(trolley_, "MEventTrolliPart1.png", centerOf(trolley_), 2);
    for (int i = 0; i < kMarketItemCount; ++i) {
        goods_[i].inTrolley = createTPSprite(trolley_, format("MEventTrolliItem%d.png", i), kGoodsPlaces[i].inTrolley);
        goods_[i].inTrolley->setAnchor({0.5f, 0});
    }
    // Hides the goods, so it has to come after the loop that creates them.
    resetTrolly();
}

void MEvent_PAPopup::generateOrders(int slot) {
    Order& order = orders_[slot];
    // Each slot draws on its own and without a look at the stock, so two slots may show the same
    // order.
    order.combination = randomBelow(static_cast<int>(MarketOrderCombos().size()));
    order.picture->setPicture(format("MEventOrdersComb%d.png", order.combination));
    order.picture->setScale(0);
    order.picture->run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1)));

    order.itemIcons->removeAllChildren();
    int row = 0;
    for (const int item : MarketOrderCombos()[order.combination]) {
        auto* box = createTPSprite(order.itemIcons, "MEventOrderItemBox.png", {kItemX, kItemY[slot][row]});
        createTPSprite(box, format("MEventOrderIcon%d.png", item - 1), centerOf(box), 1);
        box->setScale(0);
        // Rows start 0, 0.05 and 0.1 seconds from now, so the icons pop up from the top down.
        box->run(sequence(delay(0.05f * static_cast<float>(row++)), scaleTo(0.1f, 1)));
    }
}

void MEvent_PAPopup::OrderItemCollectEffect(int slot) {
    const Order& order = orders_[slot];
    TapEffect(order.picture);
    reportHintTap(this, kHintMarketOrder);

    const std::vector<int>& items = MarketOrderCombos()[order.combination];
    bool isInStock = true;
    for (const int item : items) {
        // One piece is enough, as no combination names an item twice. The loop goes on after a
        // miss so that each missing good wobbles, not just the first.
        if (MEventGetItemValue(item) > 0) continue;
        isInStock = false;
        goods_[item - 1].onTable->run(repeat(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 0.9f)), 2));
    }
    if (!isInStock) return;

    // Stock and count are stored before anything moves, and making the EarnedGifts credits the
    // cards in this same frame.
    if (serveMarketOrder(items)) reward_.emplace(drawRewardCards(kRewardCards, {}));
    for (const int item : items) loadTrolley(item);
    // One second to the stall, 1.2 of loading and 0.7 to the order: the board is refreshed 2.9
    // seconds after the tap.
    trolley_->run(sequence(moveTo(1, kTrolleyStop), delay(1.2f),
                           together(moveTo(0.7f, order.picture->position()), scaleTo(0.7f, 0.4f)), call([this, slot] {
                               showProgress();
                               resetTrolly();
                               generateOrders(slot);
                               openRewardOver(this);
                           })));
}

void MEvent_PAPopup::loadTrolley(int item) {
    const Goods& goods = goods_[item - 1];
    const Vec2 from = goods.onTable->position();
    // The trolley's anchor is its bottom middle, so half its width to the left lies the corner
    // from which the good's place counts. The stop is used, not the current position, because the
    // trolley has yet to drive there.
    const Vec2 to = kTrolleyStop - Vec2{trolley_->width() / 2, 0} + goods.inTrolley->box().center();
    auto* flying = picture(goods.inTrolley->pictureName(), from, 15);
    flying->setVisible(false);
    // Leaves at 1.1 seconds, when the trolley already stands, and lands at 1.9.
    flying->run(sequence(delay(1.1f), show(), jumpTo(0.8f, to, from.distanceTo(to) / 2), removeSelf()));

    // The good appears at 1.87 seconds, just before its flying copy goes, so no gap shows. Its
    // bounce is over at 2.17, before the trolley leaves at 2.2. The label changes only now, though
    // the stock went down at the tap.
    goods.inTrolley->run(
        sequence(after(1.87f, [stock = goods.stock, item] { stock->setText(format("%d", MEventGetItemValue(item))); }),
                 show(), scaleTo(0.2f, 1.2f, 0.7f), scaleTo(0.1f, 1)));
}

// A trip leaves the trolley at the order, at scale 0.4 and with its goods visible; all three must
// be undone before the next one.
void MEvent_PAPopup::resetTrolly() {
    trolley_->setPosition(kTrolleyRest);
    trolley_->setScale(1);
    for (const Goods& goods : goods_) goods.inTrolley->setVisible(false);
}

void MEvent_PAPopup::openRewardOver(Node* parent) {
    if (reward_) SignatureDish_GiftPopup::open(parent, std::move(*reward_));
    // A moved-from optional still holds a value, so without this a second call would open another
    // popup.
    reward_.reset();
}

void MEvent_PAPopup::showHint() {
    reportHintTap(this, kHintMarketInfo);
    EventGuide::showOver(*this,
                         {{"MEvent_HintPic0.png", {200, 210}, phrase("Serve Customers")},
                          {"MEvent_HintPic1.png", {590, 480}, phrase("Make Market Trolley")},
                          {"MEvent_HintPic2.png", {950, 219}, phrase("Win Amazing Rewards")}},
                         {{"MEvent_HintArraw0.png", {280, 430}}, {"MEvent_HintArraw0.png", {900, 390}, 110}});
}

void MEvent_PAPopup::leave() {
    lockForGood();
    NEW_popupExit(content(), dimmer(), this);
    // Opened over the parent, as this popup is on its way out. It also empties reward_, so a trip
    // still under way has nothing left to open.
    openRewardOver(parent());
}
