// How the referee serves customers, by hand and by booster.
#include "engine/core/format.h"
#include "engine/io/log.h"
#include "events/level_counters.h"
#include "level/level_controls.h"
#include "level/pa_top_panel.h"
#include "level/referee/flights.h"
#include "level/referee/seats.h"
#include "state/daily_tasks.h"
#include "state/dispatch.h"
#include "state/level_state.h"
#include "state/sound.h"
#include "state/stored.h"
#include "state/wallet.h"
#include "widgets/sprites.h"

using namespace engine;

namespace {

// What each league of the tournament counts.
enum League : int { kLeagueCustomers = 1, kLeagueDishes, kLeagueCombos, kLeagueTips, kLeagueOrders };

constexpr int kFallbackDishValue = 5;
constexpr float kLollipopBelowPercent = 97;
constexpr const char* kSingleBoosterSound = "SINGLE  CUSTOMER BOOSTER SPARKLE.mp3";

int dishValue(int recipe) {
    // A recipe with no coin value, or a negative one, still pays 5.
    const int value = getActivityCoin(recipe);
    return value > 0 ? value : kFallbackDishValue;
}

}  // namespace

bool PATopPanel::ServeCustomer(const MSSprite& dish) {
    return ServeCustomer(dish.getReceipe(), dish.worldBox().center());
}

bool PATopPanel::ServeCustomer(int recipe, Vec2 worldFrom) {
    // The first match in waiting() gets the dish, so the order of that list decides who is served.
    for (CustPopup* customer : seats_->waiting()) {
        if (!customer->wants(recipe)) continue;
        // The bubble is asked for the dish's place before handOver deletes the dish from the
        // order.
        flights_->serveDish(recipe, toLocal(worldFrom), toLocal(customer->getServeItemPosition(recipe)));
        handOver(*customer, recipe, true);
        // Cuts off the sparkle of the previous serve, so quick serves do not pile up.
        stopEffect(serveSoundId_);
        serveSoundId_ = playSound("food give sparkle.mp3");
        if (!customer->isWaiting()) checkLevelDoneIn(2.5f);
        return true;
    }
    logInfo("No Customer With This Item");
    return false;
}

// The one path for a served dish, by hand or by booster. Coins and tips gather on the bubble and
// are credited only when completeOrder collects them; an order with dishes left gets its patience
// reset instead.
void PATopPanel::handOver(CustPopup& bubble, int recipe, bool comboSound) {
    const Vec2 at = toLocal(bubble.getServeItemPosition(recipe));
    bubble.DeleteActivity(recipe);
    DishCollect(at);
    addCombo(at, comboSound);
    bubble.IncEarnCoin(score_.coinsFor(dishValue(recipe)));
    // An angry customer pays the coins but no tip. Otherwise a dish of three ingredients asks for
    // the tip for 3 and brings 3 points in the tips league.
    if (bubble.getCustomerMood() != kMoodAngry) {
        const int ingredients = static_cast<int>(getIngredients(recipe, false).size());
        bubble.IncEarnTips(score_.tipsFor(ingredients));
        scoreTournament(kLeagueTips, ingredients);
    }
    incDailyChallangeValue(kTaskServeDishes, 1);
    bubble.getActivityList().empty() ? completeOrder(bubble) : bubble.resetProgress();
}

void PATopPanel::completeOrder(CustPopup& bubble) {
    if (auto* panel = boosterPanel()) {
        if (bubble.token().flower) panel->setBPETargetScore();
        if (bubble.token().marketItem > 0) panel->setMEventItemScore(bubble.token().marketItem);
    }
    incDailyChallangeValue(kTaskServeCustomers, 1);
    IncreaseCustomerCount();
    // handOver resets the patience only for unfinished orders, so this is what was left when the
    // last dish came.
    if (score_.goalKind() == kGoalLikes && bubble.patience().percent() >= CustLikePercValue) {
        flights_->flyLike(toLocal(bubble.takeLike()));
        score_.creditLike();
    }
    CoinCollect(bubble.position(), bubble.getEarnCoin(), bubble.getEarnTips());
    // Comes last, after the bubble's position and earnings have been read.
    bubble.leaveContent();
}

void PATopPanel::DishCollect(Vec2 from) {
    scoreTournament(kLeagueDishes, 1);
    flights_->flyDish(from);
    // The scoreboard is given the flight's length, so the goal can count the dish when it lands.
    score_.creditDish(Flights::dishFlightSeconds(from));
}

void PATopPanel::CoinCollect(Vec2 from, int coins, int tips) {
    // One finished order is one point for the customers league and one for the orders league;
    // scoreTournament drops those that do not match the running one.
    scoreTournament(kLeagueCustomers, 1);
    scoreTournament(kLeagueOrders, 1);
    if (tips > 0) incDailyChallangeValue(kTaskEarnTips, tips);
    flights_->flyCoin(from);
    score_.creditOrder(coins + tips);
}

void PATopPanel::addCombo(Vec2 at, bool withSound) {
    const int price = score_.extendCombo();
    // No price means that the run is not yet a combo: no sound, no points.
    if (price <= 0) return;
    scoreTournament(kLeagueCombos, 1);
    // The sounds are numbered from the third dish on: a run of 3 plays number 1, a run of 5 number
    // 3.
    if (withSound) playSound(format("COMBO %d_COMMON.mp3", score_.comboRun() - 2));
    incDailyChallangeValue(kTaskEarnComboCoins, price);
    addToStored("TotalCombo", price);
    flights_->showCombo(score_.comboRun(), price, at);
}

void PATopPanel::scoreTournament(int league, int points) {
    // Without a matching league or a booster panel the points are not counted at all.
    auto* panel = WhichTournamentStarted == league ? boosterPanel() : nullptr;
    if (!panel) return;
    countTournamentScore(points);
    panel->setTRMTargetScore();
}

void PATopPanel::useBooster(int booster, const Node* button) {
    if (getBoosterCount(booster) < 1) return;
    const bool serves = booster == kBoosterServeAll || booster == kBoosterServeOne;
    // Any other kind of booster gives false, so nothing happens and none is spent.
    const bool used = serves ? serveByBooster(booster, button) : booster == kBoosterLollipop && giveLollipop(button);
    if (!used) return;
    // Spent only after it has worked; with no customer to help, the count stays as it was.
    decBooster(booster);
    if (auto* panel = boosterPanel()) panel->refreshLbl();
}

bool PATopPanel::serveByBooster(int booster, const Node* button) {
    std::vector<CustPopup*> customers = seats_->waiting();
    if (customers.empty()) return false;
    if (booster == kBoosterServeOne) {
        // Keeps the first of waiting(), the same customer that a dish in hand would be offered to
        // first.
        customers.resize(1);
    } else {
        playSound("ALL CUSTOMER BOOSTER SPARKLE.mp3");
        flights_->rainConfetti();
    }
    for (CustPopup* customer : customers) {
        if (button) flights_->AddServeParticle(toLocal(button->worldPosition()), customer->getPopupIndex());
        // Goes through a copy, because handOver deletes each dish from the customer's own list
        // during the loop.
        for (int recipe : std::vector(customer->getActivityList())) {
            // The single serve rings once for each dish it hands over.
            if (booster == kBoosterServeOne) playSound(kSingleBoosterSound);
            handOver(*customer, recipe, false);
        }
    }
    // Scheduled even if the limit is not reached; checkLevelDone then returns without effect.
    checkLevelDoneIn(2);
    return true;
}

bool PATopPanel::giveLollipop(const Node* button) {
    for (CustPopup* customer : seats_->waiting()) {
        const Patience& patience = customer->patience();
        // Passes over customers who would gain next to nothing: 96 percent gets the lollipop, 97
        // does not, nor does anyone whose patience is already refilling.
        if (patience.percent() >= kLollipopBelowPercent || patience.isRefilling()) continue;
        playSound(kSingleBoosterSound);
        if (button) flights_->flyLollipop(toLocal(button->worldPosition()), customer->position() + Vec2{55, -70});
        customer->candyAction();
        incDailyChallangeValue(kTaskUseLollipops, 1);
        return true;
    }
    // Tells useBooster that nobody needed it, so the lollipop is kept.
    return false;
}
