/*
 * Works out a tree of steps for each dish that a kitchen can serve, and tells which steps a slot
 * still needs. The constructor of Cookbook runs a fresh Search for each dish of a group that gives
 * nothing onwards. There derive gathers the possible steps through stepsOnto and addSupplies,
 * which call derive again for what a giver must hold first, and extend then finds an order that
 * the routes allow. The trees are kept by recipe, and the staples are drawn from them. Later,
 * stepsLeft needs only a finished Need and what the slot holds.
 */
#include "playtest/autoplay/cookbook.h"

#include <algorithm>

namespace playtest {
namespace {

// No dish passes through more stations than this, so a longer chain is going round in a circle.
constexpr int kLongestChain = 6;

bool has(const Layers& layers, int layer) {
    return std::ranges::count(layers, layer) > 0;
}

bool hasAll(const Layers& layers, const Layers& part) {
    return std::ranges::all_of(part, [&](int layer) { return has(layers, layer); });
}

// False for an empty `part`, where hasAll is true, so canTake tests for an empty needsAnyOf by
// itself.
bool hasAny(const Layers& layers, const Layers& part) {
    return std::ranges::any_of(part, [&](int layer) { return has(layers, layer); });
}

Layers joined(Layers layers, const Layers& more) {
    layers.insert(layers.end(), more.begin(), more.end());
    return layers;
}

// Counting each layer as often as it stands: a cake of two layers holds two of them.
bool holdsAll(const Layers& layers, const Layers& part) {
    // {1, 1, 2} holds {1, 1}, but {1, 2} does not, though hasAll would say that it does.
    return std::ranges::all_of(
        part, [&](int layer) { return std::ranges::count(layers, layer) >= std::ranges::count(part, layer); });
}

// Takes one of each layer of `part` out of `layers`.
Layers without(Layers layers, const Layers& part) {
    for (int layer : part) {
        if (const auto found = std::ranges::find(layers, layer); found != layers.end()) layers.erase(found);
    }
    return layers;
}

// Whether the slot has room for what the route brings: one of each layer, or a stack up to its height.
bool hasRoomFor(const Route& route, const Layers& held, const Layers& brings) {
    // A layer that goes on per other layer is added once, and only where that other layer lies
    // already.
    if (route.perLayer != kNoLayer) return !has(held, route.layer) && has(held, route.perLayer);
    return std::ranges::all_of(brings, [&](int layer) {
        // Only the route's own layer may stack. With upTo at 3 and two held, one more fits and a
        // further one does not; anything carried along fits once.
        const int most = layer == route.layer ? route.upTo : 1;
        return std::ranges::count(held, layer) + std::ranges::count(brings, layer) <= most;
    });
}

// One way that fits is enough. A step that brings nothing only starts an empty group, so it is
// refused once the group is filled.
bool canTake(const Step& step, const Layers& held, bool filled) {
    if (filled && step.brings.empty()) return false;
    return std::ranges::any_of(step.ways, [&](const Supply& way) {
        const Route& route = way.route;
        if (!hasRoomFor(route, held, step.brings) || !isUnderCap(held, route.cap)) return false;
        const bool fits = route.fit == Fit::Any || filled == (route.fit == Fit::Filled);
        const bool hasOneOf = route.needsAnyOf.empty() || hasAny(held, route.needsAnyOf);
        return fits && hasAll(held, route.needs) && !hasAny(held, route.excludes) && hasOneOf;
    });
}

// Each layer doubles the list, so n layers give 2^n subsets. {1, 2} yields {}, {1}, {2}, {1, 2},
// and the reversal puts the fullest first, to be tried first.
std::vector<Layers> subsetsOf(const Layers& layers) {
    std::vector<Layers> subsets(1);
    for (int layer : layers) {
        for (std::size_t count = subsets.size(), i = 0; i < count; ++i) subsets.push_back(joined(subsets[i], {layer}));
    }
    std::ranges::reverse(subsets);
    return subsets;
}

// A way out of a group. The food of a shared cooker leaves by the route of the source that fed it.
struct Exit {
    Route route;
    // The source whose food leaves by this route, or kNoStation for a way out of the group's own.
    int feeder = kNoStation;
};

class Search {
public:
    explicit Search(const KitchenPlan& kitchen) : kitchen_(kitchen) {}

    // Without `layers`, any content.
    NeedPtr derive(const GroupPlan& group, const std::optional<Layers>& layers, const std::optional<Exit>& exit) {
        // Null when the chain is too long or the same group is already being derived for the same
        // layers. The same group with other layers may go on.
        if (std::ssize(chain_) >= kLongestChain || std::ranges::count(chain_, std::pair{group.identity, layers})) {
            return nullptr;
        }
        chain_.emplace_back(group.identity, layers);
        const std::vector<Step> steps = stepsOnto(group, layers, exit ? exit->feeder : kNoStation);
        // The entry guards only the recursion inside stepsOnto. What follows orders steps that are
        // already known and derives nothing.
        chain_.pop_back();

        Need need{.group = group.identity, .anyContent = !layers};
        if (exit) need.leavesBy = exit->route;
        return extend(need, steps, layers.value_or(Layers{}), group.secondStage)
                   ? std::make_shared<Need>(std::move(need))
                   : nullptr;
    }

private:
    // Searches depth first: takes a step that fits, goes on from there, and takes it back if that
    // leads nowhere. On success `need` holds the steps in a workable order; on failure it is as it
    // was.
    static bool extend(Need& need, const std::vector<Step>& steps, const Layers& wanted, int secondStage) {
        // Told by the steps and not by the layers, since a cooker started by a tap has a step but
        // no layer yet.
        const bool filled = !need.steps.empty();
        const bool cooked = secondStage == kNoLayer || has(need.layers, secondStage);
        if (filled && cooked && holdsAll(need.layers, wanted)) return true;
        const Layers held = need.layers;
        for (const Step& step : steps) {
            if (!canTake(step, held, filled)) continue;
            // A stack grows only as high as the dish.
            if (!need.anyContent && !holdsAll(wanted, joined(held, step.brings))) continue;
            need.steps.push_back(step);
            need.layers = joined(held, step.brings);
            if (extend(need, steps, wanted, secondStage)) return true;
            need.steps.pop_back();
        }
        need.layers = held;
        return false;
    }

    // All that can be brought to the group without leaving `layers`, in the order in which they list it.
    std::vector<Step> stepsOnto(const GroupPlan& group, const std::optional<Layers>& layers, int feeder) {
        std::vector<Step> steps;
        // Starting by a tap is a step that brings nothing, given by the group to itself. Food that
        // leaves by a source's route must have come from that source, so there it is left out.
        if (group.kind == StationKind::Cooker && group.startsBy == StartsBy::Tap && feeder == kNoStation) {
            steps.push_back({.ways = {{.giver = group.identity, .route = {.onto = group.identity}}}});
        }
        for (const GroupPlan& giver : kitchen_) {
            for (const Exit& exit : exitsOf(giver)) {
                if (exit.route.onto != group.identity) continue;
                const int feeds = giver.then ? giver.identity : kNoStation;
                // What starts an empty group must come from the very source whose way out is being
                // followed, or from no such source if the way out is the group's own. Later
                // additions may come from anywhere.
                if (exit.route.fit == Fit::Empty && feeds != feeder) continue;
                addSupplies(steps, giver, exit, layers);
            }
        }
        if (layers) {
            // Sorted by where the first layer brought stands in `layers`: for {4, 7}, a step with
            // 4 gets 0 and one with 7 gets 1. Steps that bring nothing get -1 and come first.
            std::ranges::stable_sort(steps, {}, [&](const Step& step) {
                return step.brings.empty() ? -1 : std::ranges::find(*layers, step.brings.front()) - layers->begin();
            });
        }
        return steps;
    }

    // The group's own routes come first, then those of the sources that feed it, each marked with
    // its source.
    std::vector<Exit> exitsOf(const GroupPlan& group) const {
        std::vector<Exit> exits;
        if (group.gives) exits.push_back({*group.gives});
        for (const Route& more : group.alsoGives) exits.push_back({more});
        for (const GroupPlan& source : kitchen_) {
            if (source.then && source.gives && source.gives->onto == group.identity) {
                exits.push_back({*source.then, source.identity});
            }
        }
        return exits;
    }

    void addSupplies(std::vector<Step>& steps, const GroupPlan& giver, const Exit& exit,
                     const std::optional<Layers>& layers) {
        Layers own = exit.route.layer == kNoLayer ? Layers{} : Layers{exit.route.layer};
        // One for each layer it goes with: if 3 goes on per 1 and {1, 1, 3, 3} is wanted, the
        // route brings {3, 3}. Without wanted layers it stays at one.
        if (exit.route.perLayer != kNoLayer && layers) {
            own.assign(std::ranges::count(*layers, exit.route.perLayer), exit.route.layer);
            if (own.empty()) return;
        }
        if (layers && !holdsAll(*layers, own)) return;

        Supply supply{.giver = giver.identity, .route = exit.route};
        // A giver that uses up a stock is of use only if that stock can be made, whatever its
        // content.
        if (giver.spends != kNoStation) {
            const GroupPlan* stock = findGroup(kitchen_, giver.spends);
            supply.stock = stock ? derive(*stock, std::nullopt, std::nullopt) : nullptr;
            if (!supply.stock) return;
        }
        if (!needsInput(giver)) return addWay(steps, own, supply);

        for (const auto& content : contentsToTry(giver, exit.route, layers)) {
            supply.input = derive(giver, content, exit);
            if (!supply.input) continue;
            // The content stays behind on such a route, so the first that can be made will do.
            // Where it is carried along, every content that fits becomes a way.
            if (!exit.route.carries) return addWay(steps, own, supply);
            const Layers brings = joined(supply.input->layers, own);
            if (!layers || hasAll(*layers, brings)) addWay(steps, brings, supply);
        }
    }

    static bool needsInput(const GroupPlan& giver) {
        if (giver.kind == StationKind::Machine) return giver.startsBy == StartsBy::Food;
        return giver.kind != StationKind::Source && giver.kind != StationKind::Topping;
    }

    // A container with dishes is tried with just those. Otherwise the content matters only if it
    // is carried towards known layers; then the subsets of what the route does not add itself are
    // tried.
    static std::vector<std::optional<Layers>> contentsToTry(const GroupPlan& giver, const Route& route,
                                                            std::optional<Layers> layers) {
        std::vector<std::optional<Layers>> contents;
        if (giver.kind == StationKind::Container) {
            for (const Dish& dish : giver.dishes) contents.emplace_back(dish.layers);
        }
        if (!contents.empty()) return contents;
        if (!route.carries || !layers) return {std::nullopt};
        std::erase(*layers, route.layer);
        for (const Layers& subset : subsetsOf(*layers)) contents.emplace_back(subset);
        return contents;
    }

    // Givers of the same layers in the same order become ways of one step, the first found in
    // front.
    static void addWay(std::vector<Step>& steps, const Layers& brings, const Supply& supply) {
        const auto same = std::ranges::find(steps, brings, &Step::brings);
        (same == steps.end() ? steps.emplace_back(Step{.brings = brings}) : *same).ways.push_back(supply);
    }

    const KitchenPlan& kitchen_;
    std::vector<std::pair<int, std::optional<Layers>>> chain_;
};

}  // namespace

Cookbook::Cookbook(const KitchenPlan& kitchen) {
    for (const GroupPlan& group : kitchen) {
        if (group.gives) continue;
        std::vector<NeedPtr> served;
        for (const Dish& dish : group.dishes) {
            NeedPtr need = Search(kitchen).derive(group, dish.layers, std::nullopt);
            // A dish that cannot be made here is passed over, and its recipe may still be made by
            // another group.
            if (!need) continue;
            dishes_[dish.recipe].push_back(need);
            served.push_back(need);
        }
        if (!served.empty()) addStaples(kitchen, group, served);
    }
}

// The base is the beginning of the first dish's steps, up to the first step whose layers some dish
// lacks. It needs at least one dish, which the caller sees to.
void Cookbook::addStaples(const KitchenPlan& kitchen, const GroupPlan& group, const std::vector<NeedPtr>& dishes) {
    Need base{.group = group.identity};
    for (const Step& step : dishes.front()->steps) {
        if (!std::ranges::all_of(dishes, [&](const NeedPtr& dish) { return hasAll(dish->layers, step.brings); })) break;
        base.steps.push_back(step);
        base.layers = joined(base.layers, step.brings);
    }
    // One entry for each slot, all sharing one Need.
    if (!base.steps.empty()) staples_.insert(staples_.end(), group.slots.size(), std::make_shared<Need>(base));

    for (const NeedPtr& dish : dishes) {
        for (const Step& step : dish->steps) {
            const NeedPtr& stock = step.ways.front().stock;
            // Only the first way of a step counts, and a group that is already among the staples
            // is not added again.
            if (!stock || std::ranges::count(staples_, stock->group, &Need::group)) continue;
            staples_.insert(staples_.end(), findGroup(kitchen, stock->group)->slots.size(), stock);
        }
    }
}

// An unknown recipe gets a shared empty list, so the reference is valid either way.
const std::vector<NeedPtr>& Cookbook::waysToMake(int recipe) const {
    static const std::vector<NeedPtr> none;
    const auto found = dishes_.find(recipe);
    return found == dishes_.end() ? none : found->second;
}

const GroupPlan* findGroup(const KitchenPlan& kitchen, int identity) {
    const auto found = std::ranges::find(kitchen, identity, &GroupPlan::identity);
    return found == kitchen.end() ? nullptr : &*found;
}

// No value means that what is held can no longer become this need, while an empty list means that
// it is done. The pointers lead into `need`, which must outlive them.
std::optional<std::vector<const Step*>> stepsLeft(const Need& need, const Layers& held, bool filled) {
    std::vector<const Step*> left;
    if (!need.anyContent && !holdsAll(need.layers, held)) return std::nullopt;
    Layers growing = held;
    // What is held and not yet matched to a step, so that each layer of a stack is its own step.
    Layers unmatched = held;
    for (const Step& step : need.steps) {
        const bool anyBaseWillDo = need.anyContent && &step == &need.steps.front();
        // For any content, whatever fills the slot stands for the first step.
        if (filled && anyBaseWillDo) continue;
        // A step that brings nothing counts as done here once the slot is filled. With steps 1, 1,
        // 2 and {1} held, the first is matched and the other two are left.
        if (filled && holdsAll(unmatched, step.brings)) {
            unmatched = without(unmatched, step.brings);
            continue;
        }
        // Tested against the slot as it will be by then, which counts as filled once an earlier
        // step is left to do.
        if (!canTake(step, growing, filled || !left.empty())) return std::nullopt;
        growing = joined(growing, step.brings);
        left.push_back(&step);
    }
    return left;
}

}  // namespace playtest
