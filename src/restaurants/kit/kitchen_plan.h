// A kitchen described in plain values: its stations, the ways food takes between them, and what a tap would do now.
// It is all a player can see, and the same for every restaurant. Kitchen::describe makes one.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

// Content layers, by their tags.
using Layers = std::vector<int>;

inline constexpr int kNoLayer = 0;
inline constexpr int kNoStation = -1;
inline constexpr int kNoRecipe = -1;
inline constexpr int kAnySlot = -1;

// Exactly these layers are this dish. They are listed in an order in which they can be added.
struct Dish {
    int recipe;
    Layers layers;
};
using Dishes = std::vector<Dish>;

// What a slot must hold already to take something.
enum class Fit { Empty, Filled, Any };

// A slot takes no more once it holds this many of these layers (of any layer, when none are named): a plate that takes
// at most two toppings.
struct Cap {
    Layers of;
    int most = 0;  // 0 for no cap.
};

// Whether one more may go onto a slot that holds these layers.
inline bool isUnderCap(const Layers& held, const Cap& cap) {
    if (cap.most <= 0) return true;
    long count = 0;
    for (int layer : held) {
        bool counts = cap.of.empty();
        for (int named : cap.of) counts = counts || named == layer;
        count += counts ? 1 : 0;
    }
    return count < cap.most;
}

// One way food moves. It ends in the first slot of a group that is not busy, not burnt and fits. Arriving in an empty
// cooker or in a machine starts it.
struct Route {
    int onto = kNoStation;  // A group, by its first identity.
    int layer = kNoLayer;
    Layers needs;
    Layers excludes;
    // At least one of these, when there are any.
    Layers needsAnyOf;
    Fit fit = Fit::Empty;
    bool toAll = false;    // Every slot that fits, not only the first.
    bool carries = false;  // The giver's own layers come along.
    int slot = kAnySlot;   // Only the slot of this index.
    // One tap fills up to this many slots that fit, in their order.
    int portions = 1;
    // The slot may hold this many of the layer.
    int upTo = 1;
    // It brings one of the layer for each of these that the slot holds, onto a slot that has none of it.
    int perLayer = kNoLayer;
    Cap cap;

    bool fillsSeveral() const { return toAll || portions > 1; }
};

enum class StationKind { Source, Topping, Cooker, Machine, Stock, Container, Gauge };

enum class StartsBy {
    Tap,     // on the station itself
    Itself,  // whenever a slot it fills is free
    Food,    // that a route brings
};

struct TapPlan {
    enum Action { Nothing, Start, Give, Serve, Throw };

    Action action = Nothing;
    // Give: the slots that take the food. Serve: the slot whose dish is offered.
    std::vector<int> targets;
};

struct SlotPlan {
    int identity = kNoStation;
    // In world points. None while no tap reaches the slot: hidden, being presented, or outside the tutorial's step.
    std::optional<engine::Vec2> tapPoint;
    bool filled = false;  // It holds food, which need not have a layer.
    bool busy = false;
    bool ready = false;
    bool burnt = false;
    float secondsLeft = 0;  // Until it is ready.
    std::optional<float> burnsIn;
    // Until ready food goes by itself, unburnt: a boiler that gives until its noodles are stale.
    std::optional<float> emptiesIn;
    Layers layers;
    int recipe = kNoRecipe;
    // Where a cooker's present food goes, when its source overrides the group's route.
    std::optional<Route> gives;
    TapPlan tap;
    // The second touch of a double tap; its first is an ordinary tap.
    TapPlan doubleTap;
};

// A value that the player keeps inside a band, as the heat under a pot: a tap on `raise` sends it up, on `lower` down.
struct Band {
    float value = 0;
    float low = 0;
    float high = 100;  // Both ends are inside.
    // How fast it moves now; below 0 while it falls.
    float perSecond = 0;
    int raise = kNoStation;
    int lower = kNoStation;
};

// Stations of one kind under one rule. Locked slots, and groups that have no others, are left out.
struct GroupPlan {
    int identity = kNoStation;  // The first.
    StationKind kind = StationKind::Source;
    std::vector<SlotPlan> slots;

    // What a tap gives; of a machine, what the end of its run gives.
    std::optional<Route> gives;
    // Of a machine, what the same run fills as well.
    std::vector<Route> alsoGives;
    // Of a source that feeds a shared cooker: where its food goes once cooked.
    std::optional<Route> then;
    // The stock of which each tap uses up a portion.
    int spends = kNoStation;

    // Cookers and machines
    StartsBy startsBy = StartsBy::Food;
    float cookSeconds = 0;
    float burnSeconds = 0;  // 0 when nothing can burn.
    // After its first cooking a slot is neither busy nor ready: it waits for this layer, and then cooks again.
    int secondStage = kNoLayer;

    // For so many seconds more it takes no food, as a fryer while its oil is refilled.
    float blockedFor = 0;

    // What its layers can make. A group that has dishes and no route serves them.
    Dishes dishes;
    bool throwable = false;
    // Where a tap sends a finished dish that no customer takes: a juice nobody wants, to a holding slot.
    std::optional<Route> parks;

    std::optional<Band> band;
};

using KitchenPlan = std::vector<GroupPlan>;
