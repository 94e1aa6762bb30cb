/*
 * Runs one seat through Free, Arriving, Waiting and Leaving, and back to Free. activatePopup
 * starts a visit, and showItem opens the card when the walk is over. From then on update advances
 * the patience, passes its mood to the card and the figure, and ends the visit when nothing is
 * left. leaveContent is the other way out; both exits change the state first, so that wants and
 * update stop responding at once.
 */
#include "level/referee/cust_popup.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/actions.h"
#include "level/referee/customer_layer.h"
#include "level/referee/order_card.h"
#include "level/referee/seat_layout.h"
#include "state/dispatch.h"
#include "state/hint_gate.h"
#include "state/level_state.h"

using namespace engine;

namespace {

// Fits the card between the counter and the top panel, and clear of the customer's face.
constexpr Vec2 kHolderOffset{12, 13};
constexpr float kHolderScale = 0.92f;

bool customersAreForgiving() {
    return runningShiftRules().forgivingCustomers;
}

}  // namespace

CustPopup::CustPopup(int slot, CustomerLayer& figures, std::function<void(int)> onPatienceOver)
    : slot_(slot), figures_(figures), onPatienceOver_(std::move(onPatienceOver)) {
    setPosition(kBubblePositions[slot]);
    Node* holder = add();
    holder->setPosition(kHolderOffset);
    holder->setScale(kHolderScale);
    card_ = holder->add<OrderCard>(goalKind(kMainGoal) == kGoalLikes);
    scheduleUpdate();
}

void CustPopup::activatePopup(const std::vector<int>& order, float walkSeconds, EventToken token) {
    state_ = State::Arriving;
    order_ = order;
    token_ = token;
    // Cleared here and not in resetPopup, so the last visit's earnings can be read until the next
    // one begins.
    earnCoin_ = earnTips_ = 0;
    patience_ = Patience(CustWaitTime);
    changeMood(kMoodNormal);
    stopAllActions();
    // showItem already tries to start the drain. The second try, a second later, helps if a hint
    // held back the first.
    run(sequence(after(walkSeconds, [this] { showItem(); }), after(1, [this] { startProgress(); })));
}

void CustPopup::showItem() {
    state_ = State::Waiting;
    if (token_.flower) {
        card_->showToken("BPE_FlowerScore.png", 0.8f);
    } else {
        // Items count from 1 and pictures from 0: item 1 shows MEventOrderIcon0.png.
        card_->showToken(token_.marketItem > 0 ? format("MEventOrderIcon%d.png", token_.marketItem - 1) : "");
    }
    card_->open(order_);
    startProgress();
}

void CustPopup::leaveContent() {
    state_ = State::Leaving;
    stopAllActions();
    // The seat is free again 3.3 to 4.3 seconds after the call.
    run(sequence(after(0.5f, [this] { card_->close(); }), after(0.1f, [this] { figures_.CustomerOut(slot_, true); }),
                 after(randomFloat(2.7f, 3.7f), [this] { resetPopup(); })));
}

void CustPopup::ProgressOver() {
    state_ = State::Leaving;
    card_->close();
    stopAllActions();
    run(after(2, [this] { resetPopup(); }));
    // Comes last, so the callback finds the seat in Leaving with its reset already queued.
    onPatienceOver_(slot_);
}

bool CustPopup::wants(int recipe) const {
    return isWaiting() && std::ranges::count(order_, recipe) > 0;
}

Vec2 CustPopup::getServeItemPosition(int recipe) const {
    return card_->worldPositionOf(recipe);
}

void CustPopup::DeleteActivity(int recipe) {
    const auto dish = std::ranges::find(order_, recipe);
    if (dish == order_.end()) return;
    // Erases one match only: an order of 3, 3 still wants a 3 after the first is served.
    order_.erase(dish);
    card_->tickOff(recipe);
}

Vec2 CustPopup::takeLike() {
    return card_->takeLike();
}

void CustPopup::startProgress() {
    if (!isHintAvailable && !patience_.isRefilling()) patience_.drain();
}

void CustPopup::resetProgress() {
    patience_ = Patience(CustWaitTime);
    startProgress();
}

void CustPopup::INCProgressBy(float amount) {
    patience_.add(amount);
    if (!patience_.isRefilling()) patience_.drain();
}

void CustPopup::candyAction() {
    patience_.refill();
    card_->climbLollipop();
}

void CustPopup::update(float seconds) {
    if (!isWaiting()) return;
    // Taken before the advance, so the step that completes a refill still reaches startProgress,
    // which then lets the patience drain.
    const bool wasRefilling = patience_.isRefilling();
    patience_.advance(seconds);
    if (wasRefilling) startProgress();
    card_->showPatience(patience_.percent());

    // Forgiving customers still show their patience on the card, but here they neither change mood
    // nor leave.
    if (customersAreForgiving()) return;
    if (patience_.mood() != mood_) changeMood(patience_.mood());
    if (patience_.percent() <= 0) ProgressOver();
}

void CustPopup::changeMood(CustomerMood mood) {
    mood_ = mood;
    card_->showMood(mood);
    figures_.changeCustMood(slot_, mood);
}
