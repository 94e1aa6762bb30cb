#include "playtest/autoplay/planner.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr int kFarAhead = 99;
constexpr int kUnreachable = 1000;
// Food that starts to cook goes before this many earlier demands, as its time runs while they are finished.
constexpr int kHeadStart = 4;
constexpr int kRescueRank = -1000;
constexpr float kRescueSeconds = 1.5f;
// Below this patience a dish made for a later customer may be spoiled.
constexpr float kDesperatePatience = 45;
// A value is turned back this long before it would leave its band, which covers a look and the taps queued before.
constexpr float kSteerSeconds = 1;

Layers with(Layers layers, const Layers& more) {
    layers.insert(layers.end(), more.begin(), more.end());
    return layers;
}

bool leavesAsNeeded(const Need& need, const GroupPlan& group, const SlotPlan& slot) {
    const auto& route = slot.gives ? slot.gives : group.gives;
    return !need.leavesBy || (route && route->onto == need.leavesBy->onto && route->layer == need.leavesBy->layer);
}

}  // namespace

Planner::Planner(const KitchenPlan& kitchen, const Cookbook& cookbook, const Tactics& tactics,
                 const std::vector<Demand>& demands, bool mayDiscard)
    : kitchen_(kitchen), tactics_(tactics) {
    std::vector<std::pair<int, Job>> open;
    int rank = 0;
    for (const Demand& demand : demands) {
        const Job job{.rank = rank++, .ahead = demand.ahead, .patience = demand.patience};
        if (!claimFinished(demand, job)) open.emplace_back(demand.recipe, job);
    }
    for (const auto& [recipe, job] : open) {
        const auto& ways = cookbook.waysToMake(recipe);
        if (ways.empty()) continue;
        pursue(**std::ranges::min_element(ways, {}, [this](const NeedPtr& way) { return distance(way.get()); }), job);
    }
    if (tactics.remembers == 0) {
        for (const NeedPtr& staple : cookbook.staples()) pursue(*staple, {.rank = rank++, .ahead = kFarAhead});
    }

    for (const Proposal& proposal : proposals_) weigh(proposal);
    for (const GroupPlan& each : kitchen) {
        tidy(each, mayDiscard);
        if (each.band) steer(each);
    }
    for (int identity : crowded_) makeRoom(group(identity), mayDiscard);
    for (Offer& offer : offers_) {
        offer.inTheWay = inTheWay_.contains(offer.slot->identity) || crowded_.contains(groupOf(*offer.slot).identity);
    }
    std::ranges::stable_sort(moves_, {}, &Move::rank);
}

bool Planner::claimFinished(const Demand& demand, const Job& job) {
    if (demand.ahead > 0) return false;
    for (const GroupPlan& each : kitchen_) {
        for (const SlotPlan& dish : each.slots) {
            if (dish.recipe != demand.recipe || dish.tap.action != TapPlan::Serve || dish.busy || !dish.ready) continue;
            if (!claims_.try_emplace(dish.identity, Claim{nullptr, job}).second) continue;
            // In a row that serves its first ready dish, a tap on this one may offer another.
            if (slot(dish.tap.targets.front()).recipe == dish.recipe) {
                offers_.push_back({&dish, demand.patience});
            } else {
                crowded_.insert(each.identity);
            }
            return true;
        }
    }
    return false;
}

// Claims a slot for the need and works on it. Returns the slot once it holds what is needed.
const SlotPlan* Planner::pursue(const Need& need, const Job& job) {
    const GroupPlan& where = group(need.group);
    const SlotPlan* taker = bestSlot(need);
    const bool filled = taker && taker->filled;
    if (!filled && !isSafeToCook(where, job)) return nullptr;

    Claim claim{&need, job};
    // One pot fills every bowl, so it is there for the next demand too.
    if (taker && !(need.leavesBy && need.leavesBy->fillsSeveral())) claims_[taker->identity] = claim;
    if (!taker && job.ahead == 0) crowded_.insert(need.group);

    const auto steps = *stepsLeft(need, filled ? taker->layers : Layers{}, filled);
    if (steps.empty()) return taker;
    // Toppings land on the first slot that fits, so a dish for later must not get ahead of one for now.
    const bool mustWait = filled && job.ahead > 0 && unfinished_.contains(need.group);
    unfinished_.insert(need.group);
    claim.job.hasPlace = job.hasPlace && taker;
    for (const Step* step : steps) supply(*step, taker, claim, taker && !mustWait && step == steps.front());
    return nullptr;
}

// Gets the giver ready, and proposes the tap when this is the taker's next step.
void Planner::supply(const Step& step, const SlotPlan* taker, const Claim& claim, bool isNext) {
    const Supply& way = *std::ranges::min_element(step.ways, {}, [&](const Supply& each) {
        const bool elsewhere =
            taker && each.route.slot != kAnySlot && each.route.onto + each.route.slot != taker->identity;
        // A station that takes nothing for a while is the last choice, as long as it is blocked.
        const bool blocked = group(each.route.onto).blockedFor > 0 || group(each.giver).blockedFor > 0;
        return (elsewhere ? 2 * kUnreachable : distance(each.input.get())) + (blocked ? kUnreachable : 0);
    });
    const GroupPlan& giver = group(way.giver);
    if (giver.kind == StationKind::Machine) {
        if (isNext) runMachine(giver, way, claim.job);
        return;
    }
    if (way.giver == way.route.onto && !way.input) {
        if (isNext && taker->tap.action == TapPlan::Start)
            moves_.push_back({taker, false, claim.job.rank - kHeadStart});
        return;
    }
    if (way.stock) {
        Job stocking = claim.job;
        stocking.hasPlace = true;
        pursue(*way.stock, stocking);
    }
    const SlotPlan* from = way.input ? pursue(*way.input, claim.job) : &giver.slots.front();
    // A giver with portions of its own makes them on a tap when it has none.
    if (isNext && from && from->tap.action == TapPlan::Start)
        moves_.push_back({from, false, claim.job.rank - kHeadStart});
    if (isNext && from && !taker->busy && from->tap.action == TapPlan::Give) {
        proposals_.push_back({from, taker, &step, claim});
    }
}

void Planner::runMachine(const GroupPlan& machine, const Supply& way, const Job& job) {
    const SlotPlan& self = machine.slots.front();
    if (self.tap.action == TapPlan::Start) moves_.push_back({&self, false, job.rank - kHeadStart});
    if (way.input && !self.busy && !claims_.contains(self.identity)) pursue(*way.input, job);
}

// The unclaimed slot that is nearest to the need.
const SlotPlan* Planner::bestSlot(const Need& need) const {
    const GroupPlan& where = group(need.group);
    const SlotPlan* best = nullptr;
    std::tuple<std::size_t, float, float> bestCost;
    for (const SlotPlan& each : where.slots) {
        const bool filled = each.filled;
        if (claims_.contains(each.identity) || each.burnt || (filled && !leavesAsNeeded(need, where, each))) continue;
        const auto steps = stepsLeft(need, each.layers, filled);
        if (!steps) continue;
        const std::tuple cost{steps->size(), each.busy ? each.secondsLeft : 0.f, each.burnsIn.value_or(kUnreachable)};
        if (best && cost >= bestCost) continue;
        best = &each;
        bestCost = cost;
    }
    return best;
}

// In steps; 0 for nothing to do.
int Planner::distance(const Need* need) const {
    if (!need) return 0;
    const SlotPlan* best = bestSlot(*need);
    return best ? static_cast<int>(stepsLeft(*need, best->layers, best->filled)->size()) : kUnreachable;
}

bool Planner::isSafeToCook(const GroupPlan& group, const Job& job) const {
    if (group.burnSeconds <= 0) return true;
    const bool hasPlace = job.hasPlace && (group.dishes.empty() || job.ahead == 0);
    return hasPlace || job.ahead < tactics_.gambles;
}

// The food goes to the first slot that fits, which may not be the one it was meant for.
void Planner::weigh(const Proposal& proposal) {
    bool harmless = true;
    for (int target : proposal.giver->tap.targets) {
        if (mayLandOn(slot(target), proposal)) continue;
        if (proposal.claim.job.ahead == 0) inTheWay_.insert(target);
        harmless = false;
    }
    const StationKind onto = group(proposal.claim.need->group).kind;
    const bool starts = onto == StationKind::Cooker || onto == StationKind::Machine;
    if (harmless) moves_.push_back({proposal.giver, false, proposal.claim.job.rank - (starts ? kHeadStart : 0)});
}

bool Planner::mayLandOn(const SlotPlan& target, const Proposal& proposal) const {
    // Two slots with the same content just change roles.
    if (target.filled == proposal.taker->filled && target.layers == proposal.taker->layers) return true;

    const Job& ours = proposal.claim.job;
    const Layers result = with(target.layers, proposal.step->brings);
    const bool suitsUs = stepsLeft(*proposal.claim.need, result, true).has_value();
    const auto owner = claims_.find(target.identity);
    if (owner == claims_.end()) return suitsUs || ours.ahead == 0;

    const Claim& theirs = owner->second;
    if (theirs.need && stepsLeft(*theirs.need, result, true)) return true;
    if (theirs.job.ahead <= ours.ahead) return false;
    return suitsUs || ours.patience < kDesperatePatience;
}

void Planner::tidy(const GroupPlan& group, bool mayDiscard) {
    for (const SlotPlan& each : group.slots) {
        if (each.burnt && mayDiscard && each.doubleTap.action == TapPlan::Throw) moves_.push_back({&each, true, 0});
        if (each.burnsIn.value_or(kUnreachable) > 2 * kRescueSeconds || each.burnt) continue;
        if (each.tap.action == TapPlan::Give) {
            if (*each.burnsIn < kRescueSeconds) moves_.push_back({&each, false, kRescueRank});
        } else if (const auto& route = each.gives ? each.gives : group.gives) {
            crowded_.insert(route->onto);
        } else {
            inTheWay_.insert(each.identity);
        }
    }
}

// Clears a slot that holds food for nobody, or for later while nothing else in the group will come free.
void Planner::makeRoom(const GroupPlan& group, bool mayDiscard) {
    const auto aheadOf = [this](const SlotPlan& each) {
        const auto claim = claims_.find(each.identity);
        return claim == claims_.end() ? kUnreachable : claim->second.job.ahead;
    };
    const auto [soonest, latest] = std::ranges::minmax_element(group.slots, {}, aheadOf);
    const bool stuck = aheadOf(*soonest) > 1;
    if (!latest->filled || (aheadOf(*latest) < kUnreachable && !stuck)) return;
    if (latest->tap.action == TapPlan::Serve && canPark(group)) {
        moves_.push_back({.slot = &*latest, .parks = true});
    } else if (mayDiscard && latest->doubleTap.action == TapPlan::Throw) {
        moves_.push_back({&*latest, true, 0});
    } else if (latest->tap.action == TapPlan::Give && !slot(latest->tap.targets.front()).filled) {
        moves_.push_back({&*latest, false, 0});
    }
}

// A dish that nobody wants has somewhere to wait.
bool Planner::canPark(const GroupPlan& group) const {
    if (!group.parks) return false;
    const GroupPlan* holding = findGroup(kitchen_, group.parks->onto);
    return holding && std::ranges::any_of(holding->slots, [](const SlotPlan& each) { return !each.filled; });
}

// Keeps the value inside its band: it is sent back before it would leave, and sent up from below.
void Planner::steer(const GroupPlan& group) {
    const Band& band = *group.band;
    const float soon = band.value + band.perSecond * kSteerSeconds;
    const int button = soon > band.high && band.perSecond >= 0  ? band.lower
                       : soon < band.low && band.perSecond <= 0 ? band.raise
                                                                : kNoStation;
    if (button == kNoStation) return;
    const auto found = std::ranges::find(group.slots, button, &SlotPlan::identity);
    if (found != group.slots.end() && found->tap.action == TapPlan::Start)
        moves_.push_back({&*found, false, kRescueRank});
}

const GroupPlan& Planner::groupOf(const SlotPlan& slot) const {
    return *std::ranges::find_if(kitchen_, [&](const GroupPlan& each) {
        return std::ranges::count(each.slots, slot.identity, &SlotPlan::identity) > 0;
    });
}

const SlotPlan& Planner::slot(int identity) const {
    return *std::ranges::find(groupOf({.identity = identity}).slots, identity, &SlotPlan::identity);
}

}  // namespace playtest
