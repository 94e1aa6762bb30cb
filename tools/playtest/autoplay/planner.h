// One look at the kitchen: shares its slots out among the demands, earliest first, and finds the taps that bring them
// on. Nothing is kept from one look to the next, so whatever happens in between is simply the next starting point.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "playtest/autoplay/cookbook.h"
#include "playtest/autoplay/order_book.h"
#include "playtest/autoplay/tactics.h"

namespace playtest {

struct Move {
    const SlotPlan* slot = nullptr;
    bool discards = false;
    // Lower comes first.
    int rank = 0;
    // A dish that nobody wants goes to a holding slot.
    bool parks = false;
};

// A finished dish that a waiting customer wants.
struct Offer {
    const SlotPlan* slot = nullptr;
    float patience = 0;
    // Other dishes cannot go on until it is served.
    bool inTheWay = false;
};

class Planner {
public:
    // The plan must outlive the planner and its results.
    Planner(const KitchenPlan& kitchen, const Cookbook& cookbook, const Tactics& tactics,
            const std::vector<Demand>& demands, bool mayDiscard);

    // The best first.
    const std::vector<Move>& moves() const { return moves_; }
    const std::vector<Offer>& offers() const { return offers_; }

private:
    // The demand being worked on.
    struct Job {
        int rank = 0;
        int ahead = 0;
        float patience = 100;
        // Its food will have somewhere to go.
        bool hasPlace = true;
    };
    struct Claim {
        const Need* need = nullptr;
        Job job;
    };
    struct Proposal {
        const SlotPlan* giver = nullptr;
        const SlotPlan* taker = nullptr;
        const Step* step = nullptr;
        Claim claim;
    };

    // Sharing out
    bool claimFinished(const Demand& demand, const Job& job);
    const SlotPlan* pursue(const Need& need, const Job& job);
    void supply(const Step& step, const SlotPlan* taker, const Claim& claim, bool isNext);
    void runMachine(const GroupPlan& machine, const Supply& way, const Job& job);
    const SlotPlan* bestSlot(const Need& need) const;
    int distance(const Need* need) const;
    bool isSafeToCook(const GroupPlan& group, const Job& job) const;

    // Choosing taps
    void weigh(const Proposal& proposal);
    bool mayLandOn(const SlotPlan& target, const Proposal& proposal) const;
    void tidy(const GroupPlan& group, bool mayDiscard);
    void makeRoom(const GroupPlan& group, bool mayDiscard);
    void steer(const GroupPlan& group);
    bool canPark(const GroupPlan& group) const;

    const GroupPlan& group(int identity) const { return *findGroup(kitchen_, identity); }
    const SlotPlan& slot(int identity) const;
    const GroupPlan& groupOf(const SlotPlan& slot) const;

    const KitchenPlan& kitchen_;
    const Tactics& tactics_;
    std::map<int, Claim> claims_;  // By slot.
    std::set<int> unfinished_;     // Groups in which an earlier demand is still being made.
    std::set<int> crowded_;        // Groups in which a waiting customer's food found no slot.
    std::set<int> inTheWay_;       // Slots.
    std::vector<Proposal> proposals_;
    std::vector<Move> moves_;
    std::vector<Offer> offers_;
};

}  // namespace playtest
