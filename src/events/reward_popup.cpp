/*
 * Draws gift cards by chance and shows them in a box that opens when the popup does. The first
 * open() turns a card count into gifts and passes them to the second, which stores them in the
 * popup. init() builds one card per gift inside the box, and once the box has opened, reveal()
 * spreads them out. The Collect button then hands over each gift from its own card and closes the
 * popup.
 */
#include "events/reward_popup.h"

#include "engine/core/random.h"
#include "events/delivery/delivery_box.h"
#include "events/event_registry.h"
#include "events/gift_box.h"
#include "events/signature_dish/signature_dish.h"
#include "state/sound.h"
#include "widgets/decorations.h"
#include "widgets/wallet_panel.h"

using namespace engine;

namespace {

constexpr int kZ = 1000;

// Each place belongs to the card of the same index. The last case has five places, so a popup can
// hold five cards at most.
std::vector<Vec2> cardPlaces(std::size_t cards) {
    switch (cards) {
        case 1: return {{571, 490}};
        case 2: return {{691, 460}, {451, 460}};
        case 3: return {{751, 465}, {571, 522}, {391, 465}};
        default: return {{851, 350}, {751, 435}, {571, 522}, {391, 435}, {291, 350}};
    }
}

}  // namespace

std::vector<Gift> drawRewardCards(int cards, const std::vector<int>& ingredients) {
    // The order matters to the five-card draw, which takes one gift from each neighbouring pair.
    // An ingredient can replace entry 2 and tickets entry 1, so they sit in different pairs and
    // can both come up in one draw.
    Gift pool[] = {{kGiftMoreCustomers, 1}, {kGiftDoubleCoins, 1}, {kGiftInstantCook, 1},
                   {kGiftServeAll, 1},      {kGiftExtraTime, 1},   {kGiftNoBurn, 1}};
    if (const auto wanted = wantedIngredients(ingredients); !wanted.empty()) {
        pool[2] = ingredientGift(randomPick(wanted));
    }
    if (const auto bags = unfilledBags(); drawsTickets() && !bags.empty()) {
        const int bag = randomPick(bags);
        pool[1] = ticketGift(bag, randomInt(1, 2));
    }

    const Gift diamonds{kGiftDiamonds, 5};
    if (cards > 3) {
        return {pool[randomInt(0, 1)], diamonds, kHalfHourOfHearts, pool[randomInt(2, 3)], pool[randomInt(4, 5)]};
    }
    // Up to three cards hold only one pick from the whole pool: one card is that pick alone, two
    // add the 5 diamonds, three add the hearts as well.
    std::vector<Gift> gifts{randomPick(pool)};
    if (cards > 1) gifts.push_back(diamonds);
    if (cards > 2) gifts.push_back(kHalfHourOfHearts);
    return gifts;
}

SignatureDish_GiftPopup* SignatureDish_GiftPopup::open(Node* parent, int cards, const std::vector<int>& ingredients) {
    return open(parent, EarnedGifts(drawRewardCards(cards, ingredients)));
}

SignatureDish_GiftPopup* SignatureDish_GiftPopup::open(Node* parent, EarnedGifts gifts) {
    return openPopup<SignatureDish_GiftPopup>(parent, kZ, kNoTag, std::move(gifts));
}

void SignatureDish_GiftPopup::init() {
    CommonCDPanel::addTo(this);
    auto* heading = label(phrase("REWARD!"), {568, 600},
                          {.font = kFontDisplay, .size = 65, .box = {430, 87}, .outline = {{113, 38, 174}, 2}});
    auto* box = content()->add<GiftBox>();
    for (const Gift gift : gifts_.list()) cards_.push_back(box->addCard(gift));

    collect_ =
        button(phrase("Collect"), {568, 139}, {.size = {220, 80}, .fontSize = 65}, [this] { collect(); }, {.delay = 0});
    collect_->setZ(12);
    collect_->setVisible(false);
    setBackButton(collect_);

    enter({{0.1f, {heading}}, {0.2f, box->parts()}});
    run(after(0.4f, [this] { LevelCompleteParticle(this, 100); }));
    lockThen(1.2f, [this, box] { box->GiftOpenAction([this] { reveal(); }); });
}

void SignatureDish_GiftPopup::reveal() {
    playSound("LEVEL COMPLETE SPARKLE_COMMON.mp3");
    const std::vector<Vec2> places = cardPlaces(cards_.size());
    for (std::size_t i = 0; i < cards_.size(); ++i) cards_[i]->run(together(scaleTo(0.4f, 1), moveTo(0.4f, places[i])));

    collect_->setScale(0);
    // The first 1.75 seconds pass before show(), so the button stays hidden while the cards
    // spread. After that it pulses twice in each round.
    collect_->run(forever(delay(1.75f), show(), repeat(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)), 2)));
}

void SignatureDish_GiftPopup::collect() {
    // The pulse runs forever and may be caught in mid-swing, so it is stopped and the scale put
    // back before the tap effect.
    collect_->stopAllActions();
    collect_->setScale(1);
    TapEffect(collect_);
    // cards_ was filled in the order of gifts_.list(), so index i names the same gift in both.
    for (std::size_t i = 0; i < cards_.size(); ++i) gifts_.handOver(i, cards_[i], this);
    lockThen(1, [this] { close(); });
}
