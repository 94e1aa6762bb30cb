// The order bubble of one seat, and with it the state of that seat: what its customer still wants, how patient they
// are and what their order has earned so far.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "level/referee/event_tokens.h"
#include "level/referee/patience.h"

class CustomerLayer;
class OrderCard;

class CustPopup : public engine::Node {
public:
    enum class State { Free, Arriving, Waiting, Leaving };

    // `onPatienceOver` decides what the loss means, and sends the figure away.
    CustPopup(int slot, CustomerLayer& figures, std::function<void(int slot)> onPatienceOver);

    // A customer's visit: they arrive after `walkSeconds`, and leave content or not.
    void activatePopup(const std::vector<int>& order, float walkSeconds, EventToken token);
    void leaveContent();
    void ProgressOver();

    int getPopupIndex() const { return slot_; }
    State state() const { return state_; }
    bool isWaiting() const { return state_ == State::Waiting; }
    EventToken token() const { return token_; }

    // The order
    const std::vector<int>& getActivityList() const { return order_; }
    bool wants(int recipe) const;
    engine::Vec2 getServeItemPosition(int recipe) const;  // In the world.
    void DeleteActivity(int recipe);
    void IncEarnCoin(int coins) { earnCoin_ += coins; }
    void IncEarnTips(int tips) { earnTips_ += tips; }
    int getEarnCoin() const { return earnCoin_; }
    int getEarnTips() const { return earnTips_; }
    // Hides the like marker and returns the world point where it stood.
    engine::Vec2 takeLike();

    // Patience. Only INCProgressBy makes it drain during a hint.
    const Patience& patience() const { return patience_; }
    CustomerMood getCustomerMood() const { return mood_; }
    void resetProgress();
    void INCProgressBy(float amount);
    void PauseProgress() { patience_.hold(); }
    void candyAction();

private:
    void update(float seconds) override;
    void showItem();
    void startProgress();
    void changeMood(CustomerMood mood);
    void resetPopup() { state_ = State::Free; }

    int slot_;
    CustomerLayer& figures_;
    std::function<void(int)> onPatienceOver_;
    OrderCard* card_;
    State state_ = State::Free;
    std::vector<int> order_;
    Patience patience_;
    CustomerMood mood_ = kMoodNormal;
    EventToken token_;
    int earnCoin_ = 0;
    int earnTips_ = 0;
};
